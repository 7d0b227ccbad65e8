#pragma once

#include "core/Game.h"

namespace bc::platform {
class Animator;
}

namespace bc {

// The farm's entrance gate: it swings open whenever a visitor arrives on the
// farm or leaves it, and closes again about five seconds after the last one.
class EntranceGate : public GameBehaviour {
  BC_COMPONENT(EntranceGate, "KapiciOpener")
 public:
  // The timer runs twice as fast while the gate is open, so 10 is ~5 s.
  static constexpr float kCloseAt = 10;

  platform::Animator* animator = nullptr;   // bool "acil": open
  platform::GameObject* closedWing = nullptr;  // the gate's wing, drawn only while shut
  std::int32_t lastVisitorCount = 0;
  bool isOpen = false;
  float timer = 0;

 protected:
  void start() override;
  void update() override;

 private:
  void setOpen(bool open);
};

}  // namespace bc
