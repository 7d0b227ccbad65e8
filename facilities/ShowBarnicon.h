#pragma once

#include "core/Game.h"

namespace bc {

class AlisverisSepeti;

// Hides the barn icon while the barn is on screen, and shows it when the barn
// is off screen with bales to send and the tap hint up.
class ShowBarnicon : public GameBehaviour {
  BC_COMPONENT(ShowBarnicon)
 public:
  AlisverisSepeti* _sept = nullptr;

  // Whether the barn is inside the main camera's view.
  bool gorunuyor() const;

 protected:
  void update() override;

 private:
  void gorundu();
  void kayboldu();
  int sonDurum_ = -1;  // -1 unknown, 0 off screen, 1 on screen
};

}  // namespace bc
