#pragma once

#include "core/Game.h"

namespace bc::testing {

// A boot scene that reacts to every kind of input and to the clocks, the
// random engine and the save, so that a replay that misses any of them
// ends in another state: a probe object moved by drags and pinches and
// renamed by keys, text and the wall clock; a button that makes objects; an
// input field whose text is saved; a ball on the ground that taps move; and
// saves on pause and quit.
class ProbeScene {
 public:
  // Replaces the game's boot scene with the probe scene.
  static void install(Game& game);
  // Screen point of the ball, of the button and of the field for a screen of
  // the given size.
  static platform::Vec2 ballOnScreen(Game& game);
  static platform::Vec2 buttonOnScreen(Game& game);
  static constexpr const char* kFieldPath = "ProbeCanvas/Field";
  static constexpr const char* kButtonPath = "ProbeCanvas/Button";
};

}  // namespace bc::testing
