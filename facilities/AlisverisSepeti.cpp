/*
 * Runs the feed stock of the farm and sends carriers from it to hungry stations. At start it loads
 * the saved limits and counts into shared state, gathers stations and carriers, then opens as many
 * farm objects as the counts allow. A tap starts a short coroutine that, unless a page or zone tap
 * is in the way, sends one free carrier to the station with the lowest Hp. Stock and hint objects
 * live in the shared state, so static callers can reach them without this object.
 */
#include "facilities/AlisverisSepeti.h"

#include <algorithm>
#include <string>

#include "facilities/TasiyiciCiftlik.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/SahilEklentiler.h"
#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"

namespace bc {

using platform::GameObject;

namespace {

std::int32_t loadIntOr(platform::SaveStore& save, const char* key, std::int32_t fallback) {
  return save.exists(key) ? save.loadInt(key) : fallback;
}

// The station on a zone point or below it.
SahilEklentiler* stationOn(GameObject* o) { return o->getComponentInChildren<SahilEklentiler>(true); }

// Only switches children on: those past n keep the state they had. A count of 5 with 3 children
// opens 3, and a negative count opens none.
void activateFirst(GameObject* parent, std::int32_t n) {
  if (!parent) return;
  const auto count = static_cast<std::int32_t>(parent->childCount());
  const std::int32_t open = std::clamp(n, 0, count);
  for (std::int32_t i = 0; i < open; ++i) parent->child(static_cast<std::size_t>(i))->setActive(true);
}

}  // namespace

// Shortens the base time by a percentage: 60 with PermanentProccess 20 and BoosterProccess 1 gives
// 60 - 12 = 48. The divisor is held at 1 or more to avoid dividing by zero, and a reduction of 100
// percent still leaves 1.
float AlisverisSepeti::MakstimerNow() const {
  const auto& s = game().state();
  const float m = _Makstimer;
  const float t = m - (m / 100.0f) * s.PermanentProccess / static_cast<float>(std::max(s.BoosterProccess, 1));
  return std::clamp(t, 1.0f, 90.0f);
}

void AlisverisSepeti::Yukle() {
  auto& save = game().save();
  auto& sh = shared();
  sh.MaxToplanabilenMal = loadIntOr(save, "MaxToplanabilenMal", 100);
  _Makstimer = save.exists("_MakstimerToplananMal") ? save.loadFloat("_MakstimerToplananMal") : 60.0f;
  // The base load is added on top of the saved value, so without a saved key the result is twice
  // the base.
  sh.TekSeferdeTasinanYemek = loadIntOr(save, "TekSeferdeTasinanYemek", kTemelTasima) + kTemelTasima;
  sh.CalisanSayisi = loadIntOr(save, "TarlaCalisanSayisi", 1);
  sh.FarmerSayisi = loadIntOr(save, "TarlaFarmerSayisi", 1);
  sh.TarlaSayisi = loadIntOr(save, "TarlaSayisi", 3);
}

void AlisverisSepeti::IstasyonlariTopla() {
  gos.clear();
  if (GameObject* zones = game().find("BolgelerTransform"))
    for (GameObject* ch : zones->children())
      if (SahilEklentiler* s = stationOn(ch)) gos.push_back(s);
  // The search through all components is only a fallback for scenes where the zone object is
  // absent or holds no station.
  if (!gos.empty()) return;
  for (auto* c : game().componentsOfType(SahilEklentiler::kTypeName, false))
    gos.push_back(static_cast<SahilEklentiler*>(c));
  // Order matters because HedefBolge settles equal Hp in favour of the earlier station.
  std::stable_sort(gos.begin(), gos.end(), [](const SahilEklentiler* a, const SahilEklentiler* b) {
    return a->gameObject().siblingIndex() < b->gameObject().siblingIndex();
  });
}

void AlisverisSepeti::start() {
  auto& sh = shared();
  // Must come before the Open calls and the starting stock, which all use the loaded numbers.
  Yukle();
  sh.sepet = this;
  // The hint objects are found by child position, so reordering children in the scene changes what
  // is shown.
  sh._showpress = gameObject().child(5);
  if (GameObject* canvas = game().find("UcuncuCanvas"))
    if (GameObject* first = canvas->child(0)) sh._barnicon = first->child(1);
  IstasyonlariTopla();
  tasiyicilar.clear();
  if (_tasiyiciOpener)
    for (std::size_t i = 0; i < std::min(_tasiyiciOpener->childCount(), kEkipSayisi); ++i)
      if (auto* t = _tasiyiciOpener->child(i)->getComponent<TasiyiciCiftlik>()) {
        // Each carrier gets a pointer back to this object, whether or not it is already owned.
        t->_Ciftlik = this;
        tasiyicilar.push_back(t);
      }
  OpenFarmers();
  OpenTasiyici();
  OpenTarla();
  // The farm starts with a quarter of its capacity: 25 at the default 100. It is set before the
  // heaps and the text are drawn from it.
  sh.AktifToplnanMal = sh.MaxToplanabilenMal / 4;
  OpenElimizdekiMallar();
  Gettext();
}

void AlisverisSepeti::update() { Gettext(); }

void AlisverisSepeti::onDestroy() {
  auto& sh = shared();
  // If another basket has registered itself in the meantime, its pointers must not be cleared.
  if (sh.sepet != this) return;
  sh.sepet = nullptr;
  sh._showpress = nullptr;
  sh._barnicon = nullptr;
}

SahilEklentiler* AlisverisSepeti::HedefBolge() {
  if (gos.empty()) IstasyonlariTopla();
  SahilEklentiler* best = nullptr;
  for (SahilEklentiler* s : gos) {
    // Skips stations that are not owned, already have a carrier on the way, or are full.
    if (!s->alinmis || s->BiriBesliyor || s->Hp >= s->MaxHp) continue;
    // The strict comparison keeps the first of equals: with Hp 40, 25 and 25 the second station
    // wins.
    if (!best || s->Hp < best->Hp) best = s;
  }
  return best;
}

// Sends at most one carrier per call, the first that is owned and idle. If all are busy, nothing
// changes.
void AlisverisSepeti::MusaitiGonder() {
  auto& sh = shared();
  // A carrier sent with nothing to load would never drop anything and would
  // keep its station reserved for good.
  if (sh.AktifToplnanMal <= 0) return;
  for (TasiyiciCiftlik* t : tasiyicilar) {
    if (!t->alinmis || t->Tasiyor) continue;
    SahilEklentiler* st = HedefBolge();
    // Leaves before the carrier is touched, so it stays free for the next tap.
    if (!st) return;
    t->_hedef = st;
    t->Git(TasiyiciCiftlik::birakmaNoktasi(*st));
    st->yemgeliyorbool = true;
    if (st->_yemGeliyorSign) st->_yemGeliyorSign->setActive(true);
    if (st->_yemYokSign) st->_yemYokSign->setActive(false);
    // Reserves the station, so that the next call picks a different one for the next carrier.
    st->BiriBesliyor = true;
    t->Tasiyor = true;
    t->Maltopla();
    return;
  }
}

// Works from the shared state alone; the hints are null when no basket is registered, hence the
// checks.
void AlisverisSepeti::TiklamakGerek(Game& game) {
  auto& sh = game.shared<AlisverisSepetiShared>();
  if (sh.AktifToplnanMal <= 0) return;
  if (sh._showpress) sh._showpress->setActive(true);
  if (sh._barnicon) sh._barnicon->setActive(true);
}

void AlisverisSepeti::OpenFarmers() { activateFirst(_farmersOpener, shared().FarmerSayisi); }
void AlisverisSepeti::OpenTasiyici() { activateFirst(_tasiyiciOpener, shared().CalisanSayisi); }
void AlisverisSepeti::OpenTarla() { activateFirst(_tarlaOpener, shared().TarlaSayisi); }

void AlisverisSepeti::OpenElimizdekiMallar() {
  if (!_elimizdekimallar) return;
  // One heap stands for ten units, so 25 in stock shows 2. The clamp comes before the cast because
  // a negative number would turn into a huge unsigned one.
  const std::size_t shown = static_cast<std::size_t>(std::clamp(shared().AktifToplnanMal / 10, 0, 90));
  for (std::size_t i = 0; i < std::min(_elimizdekimallar->childCount(), kYiginSayisi); ++i)
    _elimizdekimallar->child(i)->setActive(i < shown);
}

void AlisverisSepeti::Gettext() {
  if (kalansepet) kalansepet->text = std::to_string(shared().AktifToplnanMal);
}

void AlisverisSepeti::onTap() { startTask(tapSequence()); }

platform::Task AlisverisSepeti::tapSequence() {
  // The camera holds still while the tap is looked at; if the tap is refused
  // it lets go by its own timer.
  if (CameraHandler* cam = CameraHandler::of(game())) {
    cam->flag = true;
    cam->realesetimer = 1;
  }
  co_await platform::wait(0.05f);
  auto& sh = shared();
  // The camera is looked up again because it may have changed during the wait.
  CameraHandler* cam = CameraHandler::of(game());
  // The tutorial's feed-tap blocker joins this check once the tutorial exists.
  if (game().state().PageAcildi || (cam && cam->BolgeTiklandi)) co_return;
  // The animation and sound follow the stock, not the result: they play even if no carrier was
  // free. With an empty stock only the camera is released.
  if (sh.AktifToplnanMal > 0) {
    MusaitiGonder();
    if (_animKulube) _animKulube->play("Base Layer.AnimKulubeTarla");
    if (sh._showpress) sh._showpress->setActive(false);
    if (SoundManager* s = game().sound()) s->RandomizeSfx(SoundManager::_leader);
  }
  if (cam) cam->flag = false;
}

void AlisverisSepeti::BurayiGoster() { startTask(burayiGosterSequence()); }

platform::Task AlisverisSepeti::burayiGosterSequence() {
  CameraHandler* cam = CameraHandler::of(game());
  // Does nothing while the camera is being held, for example by a tap still in progress.
  if (cam && cam->flag) co_return;
  if (_cameraNoktasi) {
    const platform::Vec3 p = _cameraNoktasi->position();
    if (cam) {
      // Over the barn at the height the camera keeps.
      cam->flyTo({p.x, cam->kayitliCameraPos.y, p.z});
    } else if (platform::Camera* c = game().mainCamera()) {
      c->gameObject().setPosition({p.x, c->gameObject().position().y, p.z});
    }
  }
  if (SoundManager* s = game().sound()) s->RandomizeSfx(SoundManager::_cashEarned2);
  // For 0.2 seconds the game counts as having a page open, which makes tapSequence refuse taps
  // during the move.
  game().state().PageAcildi = true;
  co_await platform::wait(0.2f);
  game().state().PageAcildi = false;
}

}  // namespace bc
