#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Vec.h"

namespace bc::platform {

// One input action. Everything the player does arrives as these, queued and
// applied at the start of a frame, so a session can be recorded and replayed.
struct InputAction {
  enum class Kind {
    Tap,          // released tap at a screen point
    PointerDown,  // press at a screen point (buttons get down, drags start)
    PointerUp,    // release at a screen point
    Drag,         // pointer moved by delta while held
    Pinch,        // two-finger or wheel zoom; scale > 1 zooms in
    Key,          // a key press, by name ("Escape", "F12", "A"...)
    Text,         // typed text for the focused input field
    Pause,        // flag = paused
    Focus,        // flag = focused
    Back,         // the back key
    TypeObject,   // an edit committed: the text of the input field at path
  };
  Kind kind = Kind::Tap;
  Vec2 point;
  Vec2 delta;
  float scale = 1;
  bool flag = false;
  std::string text;  // key name, typed text, or object path
  std::string path;

  static InputAction at(Kind k, Vec2 p) {
    InputAction a;
    a.kind = k;
    a.point = p;
    return a;
  }
};

// The queue and what behaviours can poll during a frame.
class Input {
 public:
  void queue(InputAction a) { pending_.push_back(std::move(a)); }
  std::vector<InputAction> takePending() {
    std::vector<InputAction> out;
    out.swap(pending_);
    return out;
  }
  bool hasPending() const { return !pending_.empty(); }

  // Per-frame state, reset at the start of each frame.
  bool pointerHeld = false;
  Vec2 pointerPosition;
  Vec2 dragDelta;          // summed over this frame
  float pinchScale = 1;    // multiplied over this frame
  bool pointerDownThisFrame = false;
  bool pointerUpThisFrame = false;
  bool backPressed = false;
  std::vector<std::string> keysPressed;
  std::string typedText;
  bool keyPressed(const std::string& name) const {
    for (const auto& k : keysPressed)
      if (k == name) return true;
    return false;
  }
  void beginFrame() {
    dragDelta = {};
    pinchScale = 1;
    pointerDownThisFrame = pointerUpThisFrame = backPressed = false;
    keysPressed.clear();
    typedText.clear();
  }

  // Sees each frame's applied actions (for recording).
  std::function<void(const std::vector<InputAction>&)> recorder;

 private:
  std::vector<InputAction> pending_;
};

}  // namespace bc::platform
