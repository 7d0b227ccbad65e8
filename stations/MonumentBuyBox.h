#pragma once

#include "core/Game.h"

namespace bc::platform {
class Text;
}

namespace bc {

class Monument;

// The small box a tap on the monument's empty site opens: its name, its
// price in this age and a buy button. Buying pays and marks the monument
// bought in one commit and starts its unlock timer.
class MonumentBuyBox : public GameBehaviour {
  BC_COMPONENT(MonumentBuyBox, "EserSatinAl")
 public:
  Monument* monument = nullptr;  // built with the same farm
  platform::Text* title = nullptr;
  platform::Text* priceText = nullptr;

  void buyNow();
  void closeBox();

 protected:
  void onEnable() override;
};

}  // namespace bc
