#include "visitors/DisplayCarSeat.h"

#include <algorithm>

#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;

void DisplayCarSeat::start() {
  // The door belongs to the car the seat is in.
  if (!door && gameObject().parent()) door = gameObject().parent()->findPath("Car/door_fl");
}

bool DisplayCarSeat::maySit(const Visitor& v) const {
  return !taken && door && v.gameObject().compareTag("NoMusteri") && v.browsingZone() && seatPlace &&
         seatPlace->childCount() == 0 && !resting && sinceLastSat > kSitGap && !v.calledToServiceSlot();
}

void DisplayCarSeat::fixedUpdate() {
  const platform::Vec3 here = gameObject().position();
  std::vector<std::uint64_t> nowNear;
  std::vector<Visitor*> entered;
  game().forEachWithTag("NoMusteri", [&](GameObject* o) {
    if (platform::Vec3::distance(o->position(), here) >= radius) return;
    nowNear.push_back(o->id());
    if (std::find(near_.begin(), near_.end(), o->id()) == near_.end())
      if (auto* v = o->getComponent<Visitor>()) entered.push_back(v);
  });
  near_ = std::move(nowNear);
  // Sitting re-parents the visitor, so the tag index is not walked meanwhile.
  for (Visitor* v : entered)
    if (maySit(*v)) sit(*v);
}

void DisplayCarSeat::sit(Visitor& v) {
  seated = &v;
  v.sitDown(*seatPlace);
  sinceLastSat = 0;
  taken = true;
  door->setLocalRotation(platform::Quat::euler(0, 50, 0));
}

void DisplayCarSeat::getOut() {
  if (door) door->setLocalRotation({});
  if (Visitor* v = seated.get(); v && seatPlace && v->gameObject().parent() == seatPlace) v->standUp(groundHeight);
  seated = nullptr;
  taken = false;
  resting = true;
}

void DisplayCarSeat::update() {
  const float dt = time().deltaTime;
  if (seatPlace && seatPlace->childCount() > 0) {
    seatedTimer += dt;
    if (seatedTimer > kSeatedSeconds && !resting) {
      getOut();
    } else if (seatedTimer > 1) {
      // Called to the counter: up on the next frame, so a seat never holds
      // up a service.
      const Visitor* v = seated.get();
      if (v && v->engagedAtZone() && v->calledToServiceSlot()) seatedTimer = kSeatedSeconds + 2;
    }
  } else if (taken) {
    // Taken off the seat by someone else (sent home, a new scene): free it.
    getOut();
  }
  if (resting) {
    restTimer += dt;
    if (restTimer > kRestSeconds) {
      resting = false;
      seatedTimer = restTimer = 0;
    }
  }
  sinceLastSat += dt;
}

}  // namespace bc
