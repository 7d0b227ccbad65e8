/*
 * Runs a cash desk with its waiting line. Each frame the desk may seat the head of the line and,
 * after a short pause since the last admission, take in visitors who have arrived for its number.
 * Seating starts a timed task that shows progress, moves the line up, collects the bill and sends
 * the visitor out. The flag dolu ties the two together: update sets it on seating and the task
 * clears it at its end, so one visitor is served at a time.
 */
#include "facilities/YazarKasa1.h"

#include <string>

#include "facilities/KasiyerSatinalUi.h"
#include "facilities/YazarKasaAyarlayici.h"
#include "platform/SaveStore.h"
#include "stations/HayvanAi.h"
#include "ui/SoundManager.h"
#include "visitors/RaporlamaShared.h"
#include "visitors/insan.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

// ProccesSec 10 with PermanentProccess 20 and BoosterProccess 2 gives (10 - 2) / 2 = 4 seconds:
// the percentage comes off first, then the booster divides the rest.
float YazarKasa1::kacsaniyebekliyorum() const {
  const float p = game().state().PermanentProccess;
  return (ProccesSec - ProccesSec / 100.0f * p) / static_cast<float>(game().state().BoosterProccess);
}

platform::Slider* YazarKasa1::slider() const {
  return _sliderkasa ? _sliderkasa->getComponent<platform::Slider>() : nullptr;
}

// The number is known as soon as the desk exists, so a visitor choosing a
// desk in the frame it is bought already sees it.
void YazarKasa1::awake() { KasaNo = gameObject().siblingIndex() + 1; }

void YazarKasa1::start() {
  KasaNo = gameObject().siblingIndex() + 1;
  const std::string key = "kasasaniye" + std::to_string(KasaNo);
  // Loaded before the total is entered in kasatotalseconds below, which is worked out from it.
  if (game().save().exists(key)) ProccesSec = game().save().loadFloat(key);
  if (GameObject* p = gameObject().parent()) _parent = p->getComponent<YazarKasaAyarlayici>();
  if (_sliderkasa) _sliderkasa->setActive(false);
  dolu = false;
  aktifsira = 0;
  if (_kasiyeral && KasaNo >= 0 && static_cast<std::size_t>(KasaNo) < _kasiyeral->kasatotalseconds.size())
    _kasiyeral->kasatotalseconds[static_cast<std::size_t>(KasaNo)] = kacsaniyebekliyorum();
  siralar.clear();
  if (_siraParent)
    for (GameObject* c : _siraParent->children()) siralar.push_back(c);
}

void YazarKasa1::update() {
  const float dt = time().deltaTime;
  // Having dolu clear is not enough: the spot must have no child left and the head must have
  // walked up to the first place. Until then the line stands still.
  if (!dolu && !insanlar.empty() && _beklemealani && _beklemealani->childCount() == 0 && !siralar.empty() &&
      Vec3::distance(insanlar.front()->gameObject().position(), siralar[0]->position()) < 2.55f) {
    dolu = true;
    _insan = insanlar.front();
    insanlar.erase(insanlar.begin());
    // Goes down with the erase above, as aktifsira is the index of the place the next visitor to
    // join will get.
    aktifsira -= 1;
    _insan->TargetDestination = _beklemealani->position();
    _insan->gameObject().setParent(_beklemealani, true);
    startTask(serve(_insan));
  }
  if (_sliderkasa && _sliderkasa->activeSelf())
    if (auto* s = slider()) s->setValue(s->value() + dt);

  sirafixer += dt;
  // Only a visitor joining resets sirafixer, so while nobody joins this runs every frame.
  if (sirafixer > 0.4f) admit();
}

void YazarKasa1::admit() {
  if (!_gelineceknokta) return;
  const Vec3 here = _gelineceknokta->position();
  // A squared distance, so about 6.7 units. It shrinks with each visitor looked at, even one bound
  // for another desk: at 40, 20 and 30 in listing order, the third is passed over in this call.
  float bound = 45;
  // A copy: admitting re-tags visitors, which changes the tag's listing.
  const std::vector<GameObject*> free = engine().findWithTag("Musteri");
  for (GameObject* o : free) {
    const float d2 = (o->position() - here).sqrLength();
    if (!(d2 < bound)) continue;
    bound = d2;
    auto* v = o->getComponent<insan>();
    if (!v || v->hangikasayagidiyorumNUM != KasaNo) continue;
    if (insanlar.size() <= 16 && v->kasayageldim && d2 < 40.0f * 40.0f) {
      insanlar.push_back(v);
      const std::size_t place = static_cast<std::size_t>(aktifsira);
      if (place < siralar.size()) v->TargetDestination = siralar[place]->position();
      // Without the tag the visitor drops out of later searches and cannot join twice.
      o->setTag("Untagged");
      aktifsira += 1;
      sirafixer = 0;
    } else if (v->kasayageldim) {
      // The line is full at 17. A visitor with kasaaradimkackere at 4 or more, or with fewer than
      // two desks in the game, leaves angry; others are sent through KasayaGidiyorum again.
      if (v->kasaaradimkackere > 3 || game().state().KasaSayisi < 2) {
        v->cikisagidiyorum = true;
        v->kizdim = true;
        o->setTag("Untagged");
        v->CikisaGit();
        game().shared<RaporlamaShared>().SorunNum = 3;
        v->SorunNum = 3;
        v->showExpression(5, true);
        if (v->myanimal) v->myanimal->SendMeMyPool();
        v->myanimal = nullptr;
      } else {
        v->kasayageldim = false;
        v->alisverisbitti = true;
        v->KasayaGidiyorum();
      }
    }
  }
}

platform::Task YazarKasa1::serve(insan* visitor) {
  co_await platform::wait(0.4f);
  const float t = kacsaniyebekliyorum();
  if (_sliderkasa) _sliderkasa->setActive(true);
  if (auto* s = slider()) {
    s->maxValue = t;
    s->setValueWithoutNotify(0);
  }
  co_await platform::wait(0.1f);
  // The head has left the list, so whoever was second is now at index 0 and walks to the first
  // place.
  for (std::size_t i = 0; i < insanlar.size() && i < siralar.size(); ++i)
    insanlar[i]->TargetDestination = siralar[i]->position();
  if (_saticianim) _saticianim->setBool("bakin", true);

  co_await platform::wait(kacsaniyebekliyorum());
  if (_saticianim) _saticianim->setBool("bakin", false);
  visitor->gameObject().setParent(nullptr, true);
  if (GameObject* model = visitor->gameObject().child(0)) model->setLocalRotation({});
  const double bill = visitor->Kacparaborcumvar;
  game().balances().earnMoney(bill, Income::Counted);
  game().balances().saveEarnedMoney();
  // The info line "<bill> infoboxeklendi" goes to the info shower here once
  // the main screen has one.
  if (SoundManager* sm = game().sound()) sm->CashSound("_cashEarned");
  visitor->CikisaGit();

  co_await platform::wait(0.1f);
  if (_sliderkasa) _sliderkasa->setActive(false);
  if (visitor->_nav) visitor->_nav->setEnabled(true);
  if (_casheff) _casheff->play();

  co_await platform::wait(0.1f);
  visitor->cikisagidiyorum = true;
  // Cleared last among the waits: the spot has been empty since payment, and this alone kept the
  // next visitor from being seated.
  dolu = false;
  auto& s = game().state();
  s.HizmetverileninsanSayisi += 1;
  game().save().saveInt("HizmetverileninsanSayisi", s.HizmetverileninsanSayisi);
  // The info line "infoboxhizmet" goes to the info shower here later.
  if (auto* sl = slider()) sl->setValueWithoutNotify(0);
  game().balances().gainReputation();
}

}  // namespace bc
