#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/FrameTime.h"

namespace bc::platform {

class Behaviour;
struct TaskState;

// A timed sequence: a C++20 coroutine owned by a behaviour.
//
//   Task Blink() {
//     co_await wait(0.5f);      // game seconds, scaled by the time scale
//     co_await nextFrame();
//     co_await Other();         // a nested sequence runs to its end first
//   }
//   startTask(Blink());
//
// Every wait lasts at least until the next frame. Disabling or destroying the
// owner ends its tasks: their frames are destroyed at the suspension point,
// so locals are released and nothing after the wait runs.
class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind : std::uint8_t { None, NextFrame, GameTime, RealTime };

  struct promise_type {
    TaskState* state = nullptr;        // set when the task is started or nested
    std::coroutine_handle<> continuation;  // parent sequence, when nested
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a task nests it: it runs now, the parent continues after it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    handle_.promise().state = parent.promise().state;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume();

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Bookkeeping of one started task; owned by its behaviour.
struct TaskState {
  const FrameTime* clock = nullptr;  // the owning engine's time
  Task::Handle root;
  std::coroutine_handle<> current;  // innermost running sequence
  Task::WaitKind wait = Task::WaitKind::None;
  double wakeAt = 0;                // game or real seconds, by wait kind
  std::int64_t suspendedFrame = 0;
  bool done = false;
};

// Awaiters. They read the clock of the owning behaviour's engine.
struct WaitSeconds {
  float seconds;
  bool realtime;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    suspendOn(h.promise().state, h);
  }
  void await_resume() const noexcept {}
  void suspendOn(TaskState* st, std::coroutine_handle<> h) const noexcept;
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    suspendOn(h.promise().state, h);
  }
  void await_resume() const noexcept {}
  void suspendOn(TaskState* st, std::coroutine_handle<> h) const noexcept;
};

inline WaitSeconds wait(float seconds) { return {seconds, false}; }
inline WaitSeconds waitRealtime(float seconds) { return {seconds, true}; }
inline WaitNextFrame nextFrame() { return {}; }

}  // namespace bc::platform
