#pragma once

#include "core/Game.h"
#include "platform/ui/Widgets.h"

namespace bc {

// Sizes the desks panel's scrolling content to the number of desks.
class CashDeskPanelSizer : public GameBehaviour {
  BC_COMPONENT(CashDeskPanelSizer, "KasiyerContenter")
 public:
  platform::RectTransform* contentRect = nullptr;

 protected:
  void onEnable() override;
};

}  // namespace bc
