#include "stations/FeedBale.h"

#include "platform/GameObject.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kFlySpeed = 20;  // units per second
}

void FeedBale::awake() {
  restPosition = gameObject().position();
  restRotation = gameObject().rotation();
  GameObject* parent = gameObject().parent();
  GameObject* grand = parent ? parent->parent() : nullptr;
  launchPoint = grand ? grand->child(i) : nullptr;
  gameObject().setActive(false);
}

void FeedBale::onEnable() {
  if (launchPoint) gameObject().setPosition(launchPoint->position());
  gameObject().setRotation(restRotation);
  fired = true;
  timer = 0;
  startTask(landed());
}

platform::Task FeedBale::landed() {
  recentlyLaunched = true;
  co_await platform::wait(2.0f);
  recentlyLaunched = false;
}

void FeedBale::update() { fly(time().deltaTime); }

void FeedBale::fly(float dt) {
  if (!fired) return;
  const Vec3 here = gameObject().position();
  const float d = Vec3::distance(here, restPosition);
  // An arc: the target sits above the resting place by half the distance
  // still to go, sinking as the flight goes on.
  const Vec3 aim = restPosition + Vec3{0, d * 0.5f - timer * 0.01f, 0};
  gameObject().setPosition(Vec3::moveTowards(here, aim, kFlySpeed * dt));
  if (Vec3::distance(gameObject().position(), restPosition) < 0.1f) {
    fired = false;
    timer = 0;
  } else {
    timer += dt;
  }
}

}  // namespace bc
