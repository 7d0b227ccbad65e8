#include "visitors/Photographer.h"

#include "platform/NavAgent.h"

namespace bc {

void Photographer::awake() { nav = gameObject().getComponent<platform::NavAgent>(); }

// Shown again, the first bearing comes about half a second later.
void Photographer::onEnable() { timer = 0.52f; }

void Photographer::update() {
  timer += time().deltaTime;
  if (timer <= kReplanSeconds) return;
  timer = 0;
  platform::GameObject* t = target.get();
  if (nav && t) nav->setDestination(t->position());
}

}  // namespace bc
