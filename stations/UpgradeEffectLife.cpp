/*
 * Moves the Visual's amount towards 1 as age nears life, then destroys the object.
 */
#include "stations/UpgradeEffectLife.h"

#include "platform/Visual.h"

namespace bc {

void UpgradeEffectLife::update() {
  age += time().deltaTime;
  if (auto* v = gameObject().getComponent<platform::Visual>()) v->amount = age < life ? age / life : 1.0f;
  if (age >= life) engine().destroy(&gameObject());
}

}  // namespace bc
