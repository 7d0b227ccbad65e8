#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FrameTime.h"
#include "platform/Task.h"

namespace bc::platform {

class Collider;
class Collider2D;

// Game logic attached to an object. The engine calls the hooks in this order
// each frame, in listing order (creation order of objects, then of
// components), over a snapshot taken when the stage begins:
//   input (tap) -> fixed steps (fixedUpdate, triggers, contacts)
//   -> start (first frame only) -> update -> tasks -> navigation
//   -> lateUpdate -> deferred destruction and scene loads.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Starts a sequence; it runs at once up to its first wait.
  void startTask(Task task);
  void stopAllTasks();
  std::size_t runningTaskCount() const;

  const FrameTime& time() const;

 protected:
  friend class Engine;
  friend class InputRouter;
  friend class Physics;
  // The empty defaults tell the engine a behaviour does not use the hook, so
  // later frames skip it; an override should not call them.
  virtual void start() {}
  virtual void update() { hooks_ &= static_cast<std::uint8_t>(~kHookUpdate); }
  virtual void fixedUpdate() { hooks_ &= static_cast<std::uint8_t>(~kHookFixed); }
  virtual void lateUpdate() { hooks_ &= static_cast<std::uint8_t>(~kHookLate); }
  // A tap released on this object's collider.
  virtual void onTap() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onContact2D(Collider2D&) {}
  virtual void onContact2DExit(Collider2D&) {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationFocus(bool) {}
  virtual void onApplicationQuit() {}

 private:
  void resumeDueTasks(const FrameTime& t);
  void destroyTask(TaskState& st);

  static constexpr std::uint8_t kHookUpdate = 1, kHookFixed = 2, kHookLate = 4;
  std::uint8_t hooks_ = kHookUpdate | kHookFixed | kHookLate;
  bool started_ = false;
  bool hasTasks_ = false;  // listed among the engine's task owners
  std::vector<std::unique_ptr<TaskState>> tasks_;
  bool resuming_ = false;   // a task of ours is on the stack: destroy later
  bool stopRequested_ = false;
};

}  // namespace bc::platform
