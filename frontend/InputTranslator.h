#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "frontend/WidgetDrawer.h"
#include "platform/Input.h"

namespace bc::platform {
class Engine;
}

namespace bc::frontend {

// Turns window events into the engine's input actions, so everything a
// player does can be recorded and replayed: a left click is a tap (with
// pointer down and up around it, which buttons use for hold-to-repeat), a
// held drag pans, the wheel and two-finger gestures pinch, Escape is the
// back key, focus and minimising are focus and pause. Typing into an input
// field is edited here and handed over whole when confirmed.
class InputTranslator {
 public:
  // `pixelScale` turns window coordinates into drawable pixels (HiDPI).
  void handle(const SDL_Event& e, platform::Engine& engine, float pixelScale);
  // Moves this frame's actions to the engine's queue.
  void flush(platform::Engine& engine);
  // Per-frame upkeep: drops the edit when its field went away, blinks the caret.
  void update(platform::Engine& engine, double seconds);

  bool quitRequested() const { return quit_; }
  bool minimised() const { return minimised_; }
  const PointerState& pointer() const { return pointer_; }
  // Actions waiting for the next frame (tests and the recorder look at them).
  const std::vector<platform::InputAction>& pending() const { return pending_; }

 private:
  void push(platform::InputAction a);
  void beginEdit(platform::Engine& engine, platform::Vec2 at);
  void commitEdit();
  void cancelEdit();
  float tapSlop(platform::Engine& engine) const;

  std::vector<platform::InputAction> pending_;
  PointerState pointer_;
  bool mouseDown_ = false;
  platform::Vec2 downAt_;
  float travelled_ = 0;
  bool quit_ = false;
  bool minimised_ = false;
  int editLimit_ = 0;
};

}  // namespace bc::frontend
