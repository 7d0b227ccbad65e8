/*
 * Keeps a scene object and its agent in the navigation crowd in step. Setters store their value
 * here and pass it on only while there is a world and an id, so join can replay the stored
 * settings whenever the agent enters a world. Disabling keeps the id but switches the agent off,
 * and destroying gives it up. syncFromCrowd carries the crowd's position and heading to the
 * object, while warp pushes a position the other way.
 */
#include "platform/NavAgent.h"

#include "platform/Engine.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {

namespace {
NavVec3 toNav(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 fromNav(NavVec3 v) { return {v.x, v.y, v.z}; }
}  // namespace

void NavAgent::join() {
  world_ = engine().navWorld();
  if (!world_) return;
  // An id kept from an earlier enable is reused if the world still knows it.
  if (id_ < 0 || !world_->contains(id_)) id_ = world_->addAgent(type, toNav(gameObject().position()));
  if (id_ < 0) return;
  world_->setSpeed(id_, speed_);
  world_->setArrivalDistance(id_, arrival_);
  world_->setMayMove(id_, mayMove_);
  world_->setAutoReplan(id_, autoReplan_, replanInterval_);
  // A reused agent may have been left elsewhere while its object was moved, so the object's
  // position is sent before enabling.
  world_->setPosition(id_, toNav(gameObject().position()));
  world_->setEnabled(id_, true);
  if (hasDestination_) world_->setDestination(id_, toNav(destination_));
}

void NavAgent::attach(NavWorld* world) {
  // The old world (and every id in it) is gone.
  world_ = nullptr;
  // Without this reset, join could find the same number in the new world and take over another
  // agent.
  id_ = -1;
  if (world && isActiveAndEnabled()) join();
}

void NavAgent::onEnable() {
  engine().registerNavAgent(this, true);
  join();
}

void NavAgent::onDisable() {
  engine().registerNavAgent(this, false);
  if (world_ && id_ >= 0) world_->setEnabled(id_, false);
}

void NavAgent::onDestroy() {
  // The world is touched only if it is still the engine's current one.
  if (world_ && id_ >= 0 && engine().navWorld() == world_) world_->removeAgent(id_);
  id_ = -1;
  world_ = nullptr;
}

void NavAgent::setDestination(Vec3 d) {
  destination_ = d;
  hasDestination_ = true;
  // While disabled, the destination is only stored; join sends it later.
  if (world_ && id_ >= 0 && isActiveAndEnabled()) world_->setDestination(id_, toNav(d));
}

void NavAgent::setSpeed(float s) {
  speed_ = s;
  if (world_ && id_ >= 0) world_->setSpeed(id_, s);
}

void NavAgent::setArrivalDistance(float d) {
  arrival_ = d;
  if (world_ && id_ >= 0) world_->setArrivalDistance(id_, d);
}

void NavAgent::setMayMove(bool on) {
  mayMove_ = on;
  if (world_ && id_ >= 0) world_->setMayMove(id_, on);
}

void NavAgent::setAutoReplan(bool on, float interval) {
  autoReplan_ = on;
  replanInterval_ = interval;
  if (world_ && id_ >= 0) world_->setAutoReplan(id_, on, interval);
}

void NavAgent::planNow() {
  if (world_ && id_ >= 0 && isActiveAndEnabled()) world_->planNow(id_);
}

void NavAgent::warp(Vec3 p) {
  gameObject().setPosition(p);
  if (world_ && id_ >= 0 && isActiveAndEnabled()) {
    world_->setPosition(id_, toNav(p));
    // Read back so that object and crowd agree even where the world's position differs from p.
    gameObject().setPosition(fromNav(world_->position(id_)));
  }
}

bool NavAgent::pathPending() const { return world_ && id_ >= 0 && world_->pathPending(id_); }
bool NavAgent::arrived() const { return world_ && id_ >= 0 && world_->arrived(id_); }
// Outside a world this answers true, while arrived and pathPending answer false.
bool NavAgent::unreachable() const { return !world_ || id_ < 0 || world_->unreachable(id_); }
Vec3 NavAgent::velocity() const {
  if (!world_ || id_ < 0 || !isActiveAndEnabled()) return {};
  return fromNav(world_->velocity(id_));
}
float NavAgent::remainingDistance() const { return world_ && id_ >= 0 ? world_->remainingDistance(id_) : 0.0f; }

void NavAgent::syncFromCrowd(float ahead) {
  if (!world_ || id_ < 0) return;
  NavVec3 p, v;
  world_->motion(id_, p, v);
  // Most agents stand: an object already in place is left alone.
  const Vec3 at = fromNav({p.x + v.x * ahead, p.y + v.y * ahead, p.z + v.z * ahead});
  if (at != gameObject().position()) gameObject().setPosition(at);
  // Face the way we walk; people and cars turn about the vertical axis only.
  // The velocity changes only on crowd steps, so the turn is worked out again
  // only when it did, or when something else turned the object meanwhile.
  if (v.x * v.x + v.z * v.z <= 0.01f) return;
  // Reached only above 0.1 units per second on the ground (0.1 squared is 0.01), so slower agents
  // keep their last facing. facedVelocity_.y holds the z component.
  if (v.x != facedVelocity_.x || v.z != facedVelocity_.y || gameObject().rotation() != faced_) {
    faced_ = Quat::lookRotation({v.x, 0, v.z});
    facedVelocity_ = {v.x, v.z};
    gameObject().setRotation(faced_);
  }
}

}  // namespace bc::platform
