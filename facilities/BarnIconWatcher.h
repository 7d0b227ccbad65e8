#pragma once

#include "core/Game.h"

namespace bc {

class Barn;

// Hides the barn icon while the barn is on screen, and shows it when the barn
// is off screen with bales to send and the tap hint up.
class BarnIconWatcher : public GameBehaviour {
  BC_COMPONENT(BarnIconWatcher, "ShowBarnicon")
 public:
  Barn* watchedBarn = nullptr;

  // Whether the barn is inside the main camera's view.
  bool barnOnScreen() const;

 protected:
  void update() override;

 private:
  void onBarnShown();
  void onBarnHidden();
  int lastOnScreen_ = -1;  // -1 unknown, 0 off screen, 1 on screen
};

}  // namespace bc
