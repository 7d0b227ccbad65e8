#pragma once

#include "platform/Behaviour.h"

namespace bc::frontend {

// Lets a field ripen and start again, and ages a sparkle, so the showcase
// shows those looks change.
class ShowcaseCycle : public platform::Behaviour {
  BC_COMPONENT(ShowcaseCycle)
 public:
  float period = 12;
  float phase = 0;

 protected:
  void update() override;
};

}  // namespace bc::frontend
