#pragma once

#include "platform/Vec.h"

namespace bc::platform {

class Engine;
class GameObject;
struct InputAction;

// Turns the frame's queued input actions into what they mean: pointer and
// key state for behaviours to poll, button presses, taps on widgets and on
// colliders, and committed text edits. The engine calls it once a frame,
// before the fixed steps.
class InputRouter {
 public:
  explicit InputRouter(Engine& engine) : engine_(engine) {}
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // Resets the per-frame input state and applies every queued action, in
  // the order queued, after showing them to the recorder.
  void applyQueued();
  // A tap at a screen point: the topmost UI widget first, else the nearest
  // collider under the main camera. Returns the object that took it, if any.
  GameObject* routeTap(Vec2 screenPoint);
  // Delivers a tap straight to an object's live behaviours (unit tests of a
  // behaviour's tap use it; players and scripts go through routeTap).
  void tapObject(GameObject* obj);

 private:
  void apply(const InputAction& a);

  Engine& engine_;
};

}  // namespace bc::platform
