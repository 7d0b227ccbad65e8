#include "visitors/TourGuide.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/NavAgent.h"
#include "platform/ui/Slider.h"
#include "visitors/GuidedTourFollower.h"
#include "visitors/GuidedTourStop.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

void TourGuide::start() {
  nav = gameObject().getComponent<platform::NavAgent>();
  if (nav) nav->setSpeed(kWalkSpeed);
  if (!startArea) startArea = engine().find("BeklemeSalonu");
  capacity = game().state().tourGuideCapacity;
  if (waitBar) waitBar->gameObject().setActive(false);
  findNextStop();
}

std::int32_t TourGuide::groupSize() const {
  return static_cast<std::int32_t>(std::count_if(followers.begin(), followers.end(), [](const auto& f) {
    const GuidedTourFollower* p = f.get();
    return p && p->following;
  }));
}

bool TourGuide::allStopsVisited() const {
  const GameState& s = const_cast<TourGuide*>(this)->game().state();
  return stopsVisited >= s.openedStationCount + s.openedMonumentCount;
}

void TourGuide::findNextStop() {
  if (allStopsVisited()) {
    nextStop = nullptr;  // the route is done: no stop to wait at again
    return;
  }
  // The stations' stops first, then monuments 1 up to the number open, found
  // by the name an open monument takes.
  const std::int32_t stations = game().state().openedStationCount;
  GameObject* o = stopsVisited < stations
                      ? (route ? route->findChild("RehberDurak" + std::to_string(stopsVisited + 1)) : nullptr)
                      : engine().find(kMonumentPrefix + std::to_string(stopsVisited - stations + 1));
  // A monument keeps its stop on a child in front of it, on the path.
  if (o && !o->getComponent<GuidedTourStop>()) o = o->findChild(kMonumentStop);
  GuidedTourStop* stop = o && o->activeInHierarchy() ? o->getComponent<GuidedTourStop>() : nullptr;
  if (!stop) {
    stopMissing = true;
    return;
  }
  nextStop = stop;
  nextStopWait = stop->waitSeconds;
  if (waitBar) waitBar->maxValue = nextStopWait;
}

void TourGuide::walkTo(Vec3 p) {
  if (!nav || Vec3::distance(p, lastDestination_) < 0.01f) return;
  nav->setDestination(p);
  lastDestination_ = p;
}

void TourGuide::update() {
  const float dt = time().deltaTime;
  if (touring) {
    if (!allStopsVisited() && !stopMissing) {
      if (const GuidedTourStop* stop = nextStop.get()) walkTo(stop->gameObject().position());
    } else if (startArea) {
      walkTo(startArea->position());
      returning = true;
      if (Vec3::distance(gameObject().position(), startArea->position()) < kHomeReach) endTour();
    }
  }
  if (atStop && waitBar) waitBar->setValue(waitBar->value() + dt);
  if (partyBeside && !touring) {
    touring = true;
    // Stations bought while the guide waited: the route starts at the first.
    if (!nextStop) findNextStop();
    gatherParty();
  }
  if (followersFollow)
    for (auto& f : followers)
      if (GuidedTourFollower* p = f.get(); p && !p->following) p->follow(gameObject());
}

// Every waiting follower, nearest first, up to the guide's capacity; the
// rest wait for the next tour, or give up.
void TourGuide::gatherParty() {
  const Vec3 here = gameObject().position();
  std::vector<std::pair<float, GuidedTourFollower*>> waiting;
  game().forEachWithTag("Musteri", [&](GameObject* o) {
    auto* f = o->getComponent<GuidedTourFollower>();
    if (f && f->ready && !f->following) waiting.emplace_back(Vec3::distance(o->position(), here), f);
  });
  std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  followers.clear();
  for (const auto& [d, f] : waiting) {
    if (static_cast<std::int32_t>(followers.size()) >= capacity) break;
    followers.emplace_back(f);
  }
  taken = static_cast<std::int32_t>(followers.size());
  if (taken > 0) startTask(startFollowing());
}

platform::Task TourGuide::startFollowing() {
  co_await platform::wait(0.2f);
  followersFollow = true;
}

void TourGuide::fixedUpdate() {
  const Vec3 me = gameObject().position();
  if (!touring) {
    // A waiting follower that reaches the guide starts a tour, when there is
    // a stop to take the party to.
    if (partyBeside || allStopsVisited()) return;
    game().forEachWithTag("Musteri", [&](GameObject* o) {
      if (partyBeside) return;
      auto* f = o->getComponent<GuidedTourFollower>();
      if (f && f->ready && Vec3::distance(o->position(), me) < kTouchReach) partyBeside = true;
    });
    return;
  }
  if (atStop || returning || stopMissing) return;
  const GuidedTourStop* stop = nextStop.get();
  if (stop && Vec3::distance(stop->gameObject().position(), me) < kStopReach)
    startTask(waitAtStop(nextStop, nextStopWait));
}

platform::Task TourGuide::waitAtStop(platform::Ref<GuidedTourStop> stop, float seconds) {
  atStop = true;
  if (nav) nav->setSpeed(0);
  if (waitBar) {
    waitBar->setValue(0);
    waitBar->gameObject().setActive(true);
  }
  co_await platform::wait(seconds);
  // The group is counted where it stood, before the guide looks ahead.
  if (GuidedTourStop* here = stop.get()) here->visitorsBrought += groupSize();
  stopsVisited += 1;
  findNextStop();
  atStop = false;
  if (waitBar) {
    waitBar->setValue(0);
    waitBar->gameObject().setActive(false);
  }
  if (nav) nav->setSpeed(kWalkSpeed);
}

void TourGuide::endTour() {
  for (auto& f : followers)
    if (GuidedTourFollower* p = f.get()) p->leaveTour();
  followers.clear();
  touring = followersFollow = partyBeside = stopMissing = returning = atStop = false;
  taken = 0;
  stopsVisited = 0;
  nextStop = nullptr;
  capacity = game().state().tourGuideCapacity;
  findNextStop();
}

}  // namespace bc
