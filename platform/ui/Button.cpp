/*
 * Turns presses, releases and clicks into operations invoked on scene objects and calls to code
 * listeners.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"

namespace bc::platform {

void Button::run(const std::vector<OperationBinding>& bindings, const std::vector<std::function<void()>>& listeners) {
  // Copies: an operation may rebind this button or hide it.
  auto b = bindings;
  auto l = listeners;
  for (const auto& binding : b) {
    GameObject* target = binding.targetPath.empty() ? &gameObject() : engine().findPath(binding.targetPath);
    std::string error;
    // A missing target or a failed operation is only logged, so later bindings and the listeners
    // still run.
    if (!target || !engine().operations().invoke(*target, binding.operation, binding.args, &error))
      engine().log().info("button " + gameObject().path() + ": " +
                          (target ? error : "no object " + binding.targetPath));
  }
  for (auto& f : l) f();
}

void Button::pointerDown() {
  if (!interactable || !isActiveAndEnabled()) return;
  pressed_ = true;
  run(onDown, downListeners);
}

void Button::pointerUp() {
  // pressed_ decides here, not interactable: a button disabled during a hold still gets its onUp,
  // and a release without an accepted press does nothing.
  if (!pressed_) return;
  pressed_ = false;
  run(onUp, upListeners);
}

void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  run(onClick, clickListeners);
}

}  // namespace bc::platform
