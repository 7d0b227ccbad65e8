#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/OperationRegistry.h"

namespace bc::platform {

// A button: click on release, and separate down/up for hold-to-repeat.
// Each event runs its bound named operations, then its code listeners.
class Button : public Component {
  BC_COMPONENT(Button)
 public:
  bool interactable = true;
  std::vector<OperationBinding> onClick, onDown, onUp;
  std::vector<std::function<void()>> clickListeners, downListeners, upListeners;

  bool pressed() const { return pressed_; }
  void pointerDown();
  void pointerUp();  // always delivered, so a hold ends even if disabled meanwhile
  void click();

 private:
  void run(const std::vector<OperationBinding>& bindings, const std::vector<std::function<void()>>& listeners);
  bool pressed_ = false;
};

}  // namespace bc::platform
