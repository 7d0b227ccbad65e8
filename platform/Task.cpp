#include "platform/Task.h"


namespace bc::platform {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // Back to the parent sequence; the child's frame is freed by the parent's
    // Task object when the co_await expression ends.
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Task::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitSeconds::suspendOn(TaskState* st, std::coroutine_handle<> h) const noexcept {
  if (!st) return;
  st->current = h;
  st->wait = realtime ? Task::WaitKind::RealTime : Task::WaitKind::GameTime;
  st->wakeAt = (realtime ? st->clock->unscaledTime : st->clock->time) + seconds;
  st->suspendedFrame = st->clock->frameCount;
}

void WaitNextFrame::suspendOn(TaskState* st, std::coroutine_handle<> h) const noexcept {
  if (!st) return;
  st->current = h;
  st->wait = Task::WaitKind::NextFrame;
  st->suspendedFrame = st->clock->frameCount;
}

}  // namespace bc::platform
