#pragma once

#include "core/Game.h"

namespace bc {

class TaskChainPanel;

// The check mark on the main screen's quests button: every 10 s it shows
// while the current task can be collected. When the mark cannot be seen (the
// page buttons are hidden) an info line says a task is done instead.
class TaskChainChecker : public GameBehaviour {
  BC_COMPONENT(TaskChainChecker, "GorevChecker")
 public:
  static constexpr float kInterval = 10.0f;
  static constexpr int kInfoStyle = 5;

  TaskChainPanel* panel = nullptr;
  platform::GameObject* checkMark = nullptr;
  float timer = 0;

  // One check, as the timer runs it.
  void check();

 protected:
  void start() override;
  void update() override;
};

}  // namespace bc
