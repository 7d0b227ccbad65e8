#include "stations/BolgeSc.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "stations/SahilEklentiler.h"
#include "visitors/insan.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr float kSearchRadius = 10;  // the running distance limit starts here
constexpr float kReach = 12;         // a visitor must be this near to queue
constexpr float kMeetDistance = 2;
constexpr std::size_t kCallWindow = 25;  // queue entries looked at when calling

void faceEachOther(GameObject& a, GameObject& b) {
  Vec3 d = b.position() - a.position();
  d.y = 0;
  if (d.sqrLength() < 1e-6f) return;
  a.setRotation(platform::Quat::lookRotation(d));
  b.setRotation(platform::Quat::lookRotation(-d));
}

}  // namespace

std::vector<insan*>& BolgeSc::sira(int k) { return k == 1 ? insanSira1 : k == 2 ? insanSira2 : insanSira3; }
std::int32_t& BolgeSc::siracount(int k) { return k == 1 ? siracount1 : k == 2 ? siracount2 : siracount3; }
insan*& BolgeSc::cagrilan(int k) { return k == 1 ? _insan1 : k == 2 ? _insan2 : _insan3; }
bool& BolgeSc::dolu(int k) { return k == 1 ? dolu1 : k == 2 ? dolu2 : dolu3; }
platform::NavAgent* BolgeSc::calisan(int k) const { return k == 1 ? _calisan1 : k == 2 ? _calisan2 : _calisan3; }

void BolgeSc::start() {
  GameObject* parent = gameObject().parent();
  _parent = parent ? parent->getComponent<SahilEklentiler>() : nullptr;
  dolu1 = dolu2 = dolu3 = false;
  aktifsira = 0;
  if (_parent) aktifproccess = _parent->BirislemKacSaniyeSuruyor();
}

void BolgeSc::update() {
  if (!_parent) return;
  sirafixer += time().deltaTime;
  if (sirafixer > 0.8f) MusteriAra();
  for (int k = 1; k <= 3; ++k) pruneQueue(k);
  if (_parent->Hp > 0 && _parent->UrunSayisi > 0)
    for (int k = 3; k >= 1; --k) slotStep(k);
}

// ---- looking for visitors ----

void BolgeSc::MusteriAra() {
  const Vec3 here = gameObject().position();
  // First the visitors the scan considers: each nearer than every one before
  // it in listing order. Only distances decide that, so they are picked
  // before any is retagged (which edits the tag index being walked).
  float limit2 = kSearchRadius * kSearchRadius;
  considered_.clear();
  game().forEachWithTag("Musteri", [&](GameObject* o) {
    const float d2 = (o->position() - here).sqrLength();
    if (d2 >= limit2) return;
    limit2 = d2;
    considered_.push_back({o, d2});
  });
  for (const auto& [o, d2] : considered_) {
    auto* v = o->getComponent<insan>();
    if (!v) continue;
    const bool headingHere = v->GidilenBolgeNum == BolgeKac;
    const bool eligible = aktifsira < _parent->Managersayisi * kPerWorker && headingHere && d2 < kReach * kReach &&
                          v->myanimal == nullptr;
    if (eligible) {
      if (v->sirayagirmekistiyorum) join(*v);
      v->_oldgezmerotasi = here;
      v->gezmeyeBasladim = true;
    } else if (headingHere) {
      turnAway(*v);
    }
  }
}

void BolgeSc::join(insan& v) {
  const int k = aktifinsansirasi + 1;
  sira(k).push_back(&v);
  siracount(k) += 1;
  aktifinsansirasi += 1;
  if (aktifinsansirasi >= 3) aktifinsansirasi = 0;
  _parent->Cashver();
  v.gameObject().setTag("NoMusteri");
  v._bakilanUrunBolgesi = _parent;
  v.sirayagirdim = true;
  if (aktifinsansirasi == _parent->Managersayisi) aktifinsansirasi = 0;
  aktifsira += 1;
  sirafixer = 0;
}

void BolgeSc::turnAway(insan& v) {
  v.GidilenBolgeNum = 500;
  v.gameObject().setTag("Musteri");
  v.FindNewLocation();
  v.SorunNum = 1;
  v.dukkanismi = _parent->_BolgeName;
  v.showExpression(0, true);
}

// ---- keeping the queues honest ----

bool BolgeSc::waiting(const insan* v) const {
  if (!v) return false;
  const GameObject& o = v->gameObject();
  // Back in the pool, re-used for another visit, or taken by another zone:
  // no longer ours to call.
  return o.activeInHierarchy() && !o.destroyed() && o.compareTag("NoMusteri") && v->_bakilanUrunBolgesi == _parent;
}

// A visitor that leaves while queued (sent home, taken back into its pool)
// would otherwise keep its place in the counts for ever: the slot could never
// serve its count down and the zone would fill up with places nobody holds.
// Every entry that is gone gives its place back, and the count of a queue is
// never above what it really holds.
void BolgeSc::pruneQueue(int k) {
  auto& q = sira(k);
  std::int32_t& count = siracount(k);
  for (auto it = q.begin(); it != q.end();) {
    if (waiting(*it)) {
      ++it;
      continue;
    }
    it = q.erase(it);
    count = std::max(0, count - 1);
    aktifsira = std::max(0, aktifsira - 1);
  }
  insan*& called = cagrilan(k);
  if (called && !dolu(k) && !waiting(called)) {
    // Called but gone before the worker reached it: the slot is free again.
    called = nullptr;
    count = std::max(0, count - 1);
    if (calisan(k)) calisan(k)->setDestination(_managerNoktalari[static_cast<std::size_t>(k - 1)]);
  }
  const auto live = static_cast<std::int32_t>(q.size()) + (called && !dolu(k) ? 1 : 0);
  if (count > live) count = live;
}

// ---- calling and meeting ----

void BolgeSc::slotStep(int k) {
  if (dolu(k) || siracount(k) <= 0) return;
  insan*& called = cagrilan(k);
  if (!called) {
    auto& q = sira(k);
    const std::size_t window = std::min(q.size(), kCallWindow);
    for (std::size_t i = 0; i < window; ++i) {
      if (!waiting(q[i])) continue;
      called = q[i];
      q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
      called->iseBasladim = true;
      called->almakistiyorum = true;
      aktifsira -= 1;
      break;
    }
    if (!called) return;
  }
  platform::NavAgent* worker = calisan(k);
  if (!worker) return;
  GameObject& vo = called->gameObject();
  worker->setDestination(vo.position());
  if (called->_nav && called->_nav->isActiveAndEnabled()) called->_nav->setDestination(worker->gameObject().position());
  if (Vec3::distance(vo.position(), worker->gameObject().position()) < kMeetDistance) meet(k, *called);
}

void BolgeSc::meet(int k, insan& v) {
  v.Kacparaborcumvar += _parent->UrunKacPara;
  dolu(k) = true;
  if (v._nav) v._nav->setEnabled(false);
  platform::NavAgent* worker = calisan(k);
  faceEachOther(v.gameObject(), worker->gameObject());
  // The worker behaviour of the staff (musteriylekonusuyorum) joins here once it exists.
  showSpeech(k, true);
  worker->setMayMove(false);
  siracount(k) -= 1;
  if (v._myanim) v._myanim->setBool("konusma", true);
  startTask(Sandalye(k));
}

void BolgeSc::showSpeech(int k, bool shown) {
  platform::NavAgent* worker = calisan(k);
  if (!worker) return;
  if (GameObject* sign = worker->gameObject().child(2)) sign->setActive(shown);
}

platform::Task BolgeSc::Sandalye(int k) {
  insan* v = cagrilan(k);
  co_await platform::wait(aktifproccess);

  mutlurandom = game().random().range(1, 10);
  bool sold = false;
  if (v) {
    v->gameObject().setTag("Musteri");
    v->almakistiyorum = false;
    v->GidilenBolgeNum = -1;
    sold = _parent->UrunuMusteriyeVer(v->HayvanTakipNoktasi, v);
    v->iseBasladim = false;
    v->gezmeyeBasladim = false;
    v->FindNewLocation();
  }
  co_await platform::wait(0.1f);

  if (v && v->_nav) v->_nav->setEnabled(true);
  if (platform::NavAgent* worker = calisan(k)) {
    worker->setDestination(_managerNoktalari[static_cast<std::size_t>(k - 1)]);
    worker->setMayMove(true);
  }
  // The staff behaviour's musteriylekonusuyorum and sliderdondur are cleared here once it exists.
  showSpeech(k, false);
  aktifproccess = _parent->BirislemKacSaniyeSuruyor();
  if (v) {
    if (v->_myanim) v->_myanim->setBool("konusma", false);
    if (mutlurandom == 1 && sold) v->showExpression(1, true);
    if (!sold) {
      // Nothing left to sell: the visitor pays nothing for this talk.
      v->Kacparaborcumvar = 0;
      v->showExpression(0, true);
    }
    v->showExpression(4, false);
  }
  co_await platform::wait(0.05f);

  cagrilan(k) = nullptr;
  co_await platform::wait(0.1f);

  dolu(k) = false;
}

}  // namespace bc
