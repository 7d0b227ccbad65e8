#pragma once

#include <string>

#include "platform/Vec.h"

namespace bc::platform {

class Engine;
class GameObject;

// Where a player would click to reach an object, and whether the click
// would really reach it. Scripts, the autoplay player and the window all
// go through the same hit test, so a covered, undrawn or off-screen object
// cannot be clicked by a test either.
struct ScreenAim {
  enum class Outcome {
    Reaches,    // a click at point lands on the object
    Covered,    // something else takes the click (onTop names it)
    OffScreen,  // no part of the object is in view
    Hidden,     // inactive, or a widget with nothing drawn that takes taps
  };
  Outcome outcome = Outcome::Hidden;
  Vec2 point;                    // screen pixels, origin top-left
  GameObject* onTop = nullptr;   // for Covered: what takes the click instead
  bool reaches() const { return outcome == Outcome::Reaches; }
  // A sentence for error messages: "covered by Canvas/Panel/Bg", "off screen"...
  std::string describe() const;

  // Widgets are aimed at the centre of their rectangle; world objects at the
  // projected centre of their collider, then at points around it, so a part
  // that shows beside a roof is still found.
  static ScreenAim at(Engine& engine, GameObject& target);
  // What a click at a screen point reaches: the topmost widget taking taps
  // (or the button above it), else the nearest collider's object, else null.
  static GameObject* takerAt(Engine& engine, Vec2 screen);
};

}  // namespace bc::platform
