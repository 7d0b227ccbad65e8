/*
 * Advances a fraction that wraps back to 0 after `period` seconds and copies it into the object's
 * Visual.
 */
#include "frontend/ShowcaseCycle.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Visual.h"

namespace bc::frontend {

void ShowcaseCycle::update() {
  auto* v = gameObject().getComponent<platform::Visual>();
  if (!v) return;
  phase = std::fmod(phase + time().deltaTime / period, 1.0f);
  v->amount = phase;
}

}  // namespace bc::frontend
