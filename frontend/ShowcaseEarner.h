#pragma once

#include "platform/Behaviour.h"

namespace bc::frontend {

// Earns a little money every few seconds with the main screen's feedback:
// an info line, the cash highlight and, now and then, crystals.
class ShowcaseEarner : public platform::Behaviour {
  BC_COMPONENT(ShowcaseEarner)
 public:
  float every = 2.5f;
  float timer = 0;
  int count = 0;

 protected:
  void update() override;
};

}  // namespace bc::frontend
