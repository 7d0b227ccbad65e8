#pragma once

#include "core/Game.h"
#include "platform/ui/Widgets.h"

namespace bc {

// Sizes the desks panel's scrolling content to the number of desks.
class KasiyerContenter : public GameBehaviour {
  BC_COMPONENT(KasiyerContenter)
 public:
  platform::RectTransform* _this = nullptr;

 protected:
  void onEnable() override;
};

}  // namespace bc
