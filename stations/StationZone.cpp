#include "stations/StationZone.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "stations/Animal.h"
#include "stations/AnimalStation.h"
#include "visitors/Visitor.h"
#include "visitors/ZoneWorker.h"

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

std::vector<platform::Ref<Visitor>>& StationZone::queue(int k) { return k == 1 ? queue1 : k == 2 ? queue2 : queue3; }
std::int32_t& StationZone::queueCount(int k) { return k == 1 ? queueCount1 : k == 2 ? queueCount2 : queueCount3; }
platform::Ref<Visitor>& StationZone::calledVisitor(int k) { return k == 1 ? calledVisitor1 : k == 2 ? calledVisitor2 : calledVisitor3; }
bool& StationZone::serving(int k) { return k == 1 ? serving1 : k == 2 ? serving2 : serving3; }
platform::NavAgent* StationZone::workerAgent(int k) const { return k == 1 ? workerAgent1 : k == 2 ? workerAgent2 : workerAgent3; }

void StationZone::start() {
  GameObject* parent = gameObject().parent();
  station = parent ? parent->getComponent<AnimalStation>() : nullptr;
  serving1 = serving2 = serving3 = false;
  waitingCount = 0;
  if (station) serviceSeconds = station->currentProcessSeconds();
}

void StationZone::update() {
  if (!station) return;
  secondsSinceJoin += time().deltaTime;
  if (secondsSinceJoin > 0.8f) searchForVisitors();
  for (int k = 1; k <= 3; ++k) pruneQueue(k);
  if (station->foodStock > 0 && station->youngAnimalCount > 0)
    for (int k = 3; k >= 1; --k) slotStep(k);
}

// ---- looking for visitors ----

void StationZone::searchForVisitors() {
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
    auto* v = o->getComponent<Visitor>();
    if (!v) continue;
    const bool headingHere = v->targetStationNumber() == zoneNumber;
    const bool eligible = waitingCount < station->workerCount * kPerWorker && headingHere && d2 < kReach * kReach &&
                          v->boughtAnimal() == nullptr;
    if (eligible) {
      if (v->wantsToQueue()) join(*v);
      v->browseAround(here);
    } else if (headingHere) {
      turnAway(*v);
    }
  }
}

void StationZone::join(Visitor& v) {
  const int k = nextQueueIndex + 1;
  queue(k).push_back(&v);
  queueCount(k) += 1;
  nextQueueIndex += 1;
  if (nextQueueIndex >= 3) nextQueueIndex = 0;
  station->chargeQueuedVisitor();
  v.joinZoneQueue(station);
  if (nextQueueIndex == station->workerCount) nextQueueIndex = 0;
  waitingCount += 1;
  secondsSinceJoin = 0;
}

void StationZone::turnAway(Visitor& v) {
  v.turnAwayFromZone(station->displayName);
  game().events().publish(ZoneTurnedVisitorAway{station->stationNumber, station->displayName});
}

// ---- keeping the queues honest ----

bool StationZone::waiting(const Visitor* v) const {
  if (!v) return false;
  const GameObject& o = v->gameObject();
  // Back in the pool, re-used for another visit, or taken by another zone:
  // no longer ours to call.
  return o.activeInHierarchy() && !o.destroyed() && o.compareTag("NoMusteri") && v->queuedStation() == station;
}

// A visitor that leaves while queued (sent home, taken back into its pool)
// would otherwise keep its place in the counts for ever: the slot could never
// serve its count down and the zone would fill up with places nobody holds.
// Every entry that is gone gives its place back, and the count of a queue is
// never above what it really holds.
void StationZone::pruneQueue(int k) {
  auto& q = queue(k);
  std::int32_t& count = queueCount(k);
  for (auto it = q.begin(); it != q.end();) {
    if (waiting(it->get())) {
      ++it;
      continue;
    }
    it = q.erase(it);
    count = std::max(0, count - 1);
    waitingCount = std::max(0, waitingCount - 1);
  }
  // A call holds the slot until it is dropped here, even once its visitor
  // no longer exists.
  platform::Ref<Visitor>& called = calledVisitor(k);
  const platform::Ref<Visitor> none;
  if (called != none && !serving(k) && !waiting(called.get())) {
    // Called but gone before the worker reached it: the slot is free again.
    called = nullptr;
    count = std::max(0, count - 1);
    if (workerAgent(k)) workerAgent(k)->setDestination(workerHomes[static_cast<std::size_t>(k - 1)]);
  }
  const auto live = static_cast<std::int32_t>(q.size()) + (called != none && !serving(k) ? 1 : 0);
  if (count > live) count = live;
}

// ---- calling and meeting ----

void StationZone::slotStep(int k) {
  if (serving(k) || queueCount(k) <= 0) return;
  Visitor* called = calledVisitor(k).get();
  if (!called) {
    auto& q = queue(k);
    const std::size_t window = std::min(q.size(), kCallWindow);
    for (std::size_t i = 0; i < window; ++i) {
      Visitor* v = q[i].get();
      if (!waiting(v)) continue;
      called = v;
      calledVisitor(k) = v;
      q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
      called->callToServiceSlot();
      waitingCount -= 1;
      break;
    }
    if (!called) return;
  }
  platform::NavAgent* worker = workerAgent(k);
  if (!worker) return;
  GameObject& vo = called->gameObject();
  worker->setDestination(vo.position());
  called->walkToWorker(worker->gameObject().position());
  if (Vec3::distance(vo.position(), worker->gameObject().position()) < kMeetDistance) meet(k, *called);
}

void StationZone::meet(int k, Visitor& v) {
  serving(k) = true;
  slotCharges_[static_cast<std::size_t>(k - 1)] = station->currentCharge;
  v.meetWorker(station->currentCharge);
  platform::NavAgent* worker = workerAgent(k);
  faceEachOther(v.gameObject(), worker->gameObject());
  if (auto* staff = worker->gameObject().getComponent<ZoneWorker>()) staff->serving = true;
  showSpeech(k, true);
  worker->setMayMove(false);
  queueCount(k) -= 1;
  startTask(serveSlot(k));
}

void StationZone::showSpeech(int k, bool shown) {
  platform::NavAgent* worker = workerAgent(k);
  if (!worker) return;
  if (GameObject* sign = worker->gameObject().child(2)) sign->setActive(shown);
}

platform::Task StationZone::serveSlot(int k) {
  // Looked up again after every wait: the visitor may be gone by then.
  const platform::Ref<Visitor> served = calledVisitor(k);
  co_await platform::wait(serviceSeconds);

  happyRoll = game().random().range(1, 10);
  bool sold = false;
  Visitor* v = served.get();
  if (v) {
    v->releaseFromServiceSlot();
    sold = station->sellToVisitor(v->animalFollowPoint, v);
    v->moveOnFromZone();
  }
  if (sold)
    game().events().publish(
        AnimalSold{station->stationNumber, station->animalKind, slotCharges_[static_cast<std::size_t>(k - 1)]});
  co_await platform::wait(0.1f);

  v = served.get();
  if (v) v->resumeWalking();
  if (platform::NavAgent* worker = workerAgent(k)) {
    worker->setDestination(workerHomes[static_cast<std::size_t>(k - 1)]);
    worker->setMayMove(true);
  }
  if (platform::NavAgent* worker = workerAgent(k))
    if (auto* staff = worker->gameObject().getComponent<ZoneWorker>()) staff->serving = staff->barReady = false;
  showSpeech(k, false);
  serviceSeconds = station->currentProcessSeconds();
  if (v) v->endServiceTalk(happyRoll == 1, sold);
  co_await platform::wait(0.05f);

  calledVisitor(k) = nullptr;
  co_await platform::wait(0.1f);

  serving(k) = false;
}

}  // namespace bc
