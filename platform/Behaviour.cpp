#include "platform/Behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace bc::platform {

Behaviour::~Behaviour() {
  for (auto& t : tasks_) destroyTask(*t);
}

const FrameTime& Behaviour::time() const { return engine().time(); }

void Behaviour::destroyTask(TaskState& st) {
  if (st.root) st.root.destroy();
  st.root = {};
  st.current = {};
  st.done = true;
}

void Behaviour::startTask(Task task) {
  if (!task.valid() || !isActiveAndEnabled()) return;  // an inactive owner cannot run sequences
  auto st = std::make_unique<TaskState>();
  st->clock = &engine().time();
  st->root = task.release();
  st->root.promise().state = st.get();
  st->current = st->root;
  TaskState* raw = st.get();
  tasks_.push_back(std::move(st));
  if (!hasTasks_) {
    hasTasks_ = true;
    engine().addTaskOwner(this);
  }
  // Run up to the first wait. A task may be started from inside another
  // task of ours, so remember whether we were already resuming.
  const bool outer = resuming_;
  resuming_ = true;
  raw->current.resume();
  resuming_ = outer;
  if (raw->root && raw->root.promise().error) {
    auto err = raw->root.promise().error;
    raw->done = true;
    std::rethrow_exception(err);
  }
  if (!outer && stopRequested_) stopAllTasks();
}

void Behaviour::stopAllTasks() {
  if (resuming_) {
    // A frame of ours is executing; it is torn down once it suspends.
    stopRequested_ = true;
    for (auto& t : tasks_) t->wait = Task::WaitKind::None;
    return;
  }
  stopRequested_ = false;
  for (auto& t : tasks_) destroyTask(*t);
  tasks_.clear();
}

std::size_t Behaviour::runningTaskCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

void Behaviour::resumeDueTasks(const FrameTime& t) {
  if (tasks_.empty()) return;
  resuming_ = true;
  // Index loop: tasks started while resuming are appended and wait their turn.
  for (std::size_t i = 0; i < tasks_.size() && !stopRequested_; ++i) {
    TaskState& st = *tasks_[i];
    if (st.done || st.suspendedFrame >= t.frameCount) continue;
    bool due = false;
    switch (st.wait) {
      case Task::WaitKind::NextFrame: due = true; break;
      // A tolerance keeps 30 frames of 1/60 s equal to a wait of 0.5 s.
      case Task::WaitKind::GameTime: due = t.time + 1e-6 >= st.wakeAt; break;
      case Task::WaitKind::RealTime: due = t.unscaledTime + 1e-6 >= st.wakeAt; break;
      case Task::WaitKind::None: break;
    }
    if (!due) continue;
    st.wait = Task::WaitKind::None;
    st.current.resume();
    if (st.root && st.root.promise().error) {
      auto err = st.root.promise().error;
      st.done = true;
      resuming_ = false;
      std::rethrow_exception(err);
    }
  }
  resuming_ = false;
  if (stopRequested_) {
    stopAllTasks();
    return;
  }
  // Free finished sequences.
  auto it = std::remove_if(tasks_.begin(), tasks_.end(), [this](auto& s) {
    if (!s->done) return false;
    destroyTask(*s);
    return true;
  });
  tasks_.erase(it, tasks_.end());
}

}  // namespace bc::platform
