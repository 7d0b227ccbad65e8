#pragma once

#include <array>

#include "core/Game.h"

namespace bc {

// One info line. It lays itself out by its place in the stack (0 is the
// newest): lower places sit lower, smaller and leave sooner; a fifth line
// goes at once. After its display time it gives the exit cue and a second
// later it is removed.
class InfoLine : public GameBehaviour {
  BC_COMPONENT(InfoLine, "infoboxself")
 public:
  struct Place {
    float y;
    float displaySeconds;
    float animationSpeed;
    float scale;
  };
  static constexpr std::array<Place, 4> kPlaces = {{
      {-16.965f, 3, 0.8f, 1},
      {-59.915f, 2.4f, 0.7f, 0.85f},
      {-96.8f, 1.3f, 0.6f, 0.72f},
      {-129.9f, 0.6f, 2, 0.65f},
  }};
  static constexpr float kX = 10.835f;

  float secondsShown = 0;  // seconds shown
  float displayDuration = 3;      // display time
  bool exitCueGiven = false;

 protected:
  void start() override;
  void update() override;
};

}  // namespace bc
