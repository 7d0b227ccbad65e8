#pragma once

#include "core/Game.h"

namespace bc {

class MineHook;

// The hook's rope: a row of small dots from the anchor (this object) to the
// hook, laid out after the hook has moved each frame.
class HookLine : public GameBehaviour {
  BC_COMPONENT(HookLine)
 public:
  platform::GameObject* line = nullptr;  // its children are the dots
  MineHook* hook = nullptr;

 protected:
  void lateUpdate() override;
};

}  // namespace bc
