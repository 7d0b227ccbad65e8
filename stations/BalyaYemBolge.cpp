#include "stations/BalyaYemBolge.h"

#include "platform/GameObject.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kFlySpeed = 20;  // units per second
}

void BalyaYemBolge::awake() {
  savedpos = gameObject().position();
  savedrot = gameObject().rotation();
  GameObject* parent = gameObject().parent();
  GameObject* grand = parent ? parent->parent() : nullptr;
  _firepos = grand ? grand->child(i) : nullptr;
  gameObject().setActive(false);
}

void BalyaYemBolge::onEnable() {
  if (_firepos) gameObject().setPosition(_firepos->position());
  gameObject().setRotation(savedrot);
  fired = true;
  timer = 0;
  startTask(landed());
}

platform::Task BalyaYemBolge::landed() {
  saldim = true;
  co_await platform::wait(2.0f);
  saldim = false;
}

void BalyaYemBolge::update() { fly(time().deltaTime); }

void BalyaYemBolge::fly(float dt) {
  if (!fired) return;
  const Vec3 here = gameObject().position();
  const float d = Vec3::distance(here, savedpos);
  // An arc: the target sits above the resting place by half the distance
  // still to go, sinking as the flight goes on.
  const Vec3 aim = savedpos + Vec3{0, d * 0.5f - timer * 0.01f, 0};
  gameObject().setPosition(Vec3::moveTowards(here, aim, kFlySpeed * dt));
  if (Vec3::distance(gameObject().position(), savedpos) < 0.1f) {
    fired = false;
    timer = 0;
  } else {
    timer += dt;
  }
}

}  // namespace bc
