#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bc::platform {
class Image;
}

namespace bc {

class TopCanvas;

// The top bar's progress toward the next age: how much of the served-visitor
// target the farm has served. Hidden while no target is known (a farm with
// no next age to head for), so an empty or overfull bar never shows a goal
// that is not there.
class ServedBar : public GameBehaviour {
  BC_COMPONENT(ServedBar)
 public:
  TopCanvas* topBar = nullptr;         // holds the target; looked up when unset
  platform::GameObject* bar = nullptr;  // the track with the fill inside
  platform::Image* fill = nullptr;

  // The share of the target served, 0 to 1; 0 without a target.
  static float fraction(std::int32_t served, std::int32_t target);

 protected:
  void update() override;

 private:
  std::int32_t shownServed_ = -1;
  std::int32_t shownTarget_ = -1;
};

}  // namespace bc
