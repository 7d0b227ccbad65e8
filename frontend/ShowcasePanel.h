#pragma once

#include "platform/Behaviour.h"

namespace bc::frontend {

// Hides a panel a moment after its "close" cue, as the game's panels do.
class ShowcasePanel : public platform::Behaviour {
  BC_COMPONENT(ShowcasePanel)
 public:
  float closing = 0;

 protected:
  void update() override;
};

}  // namespace bc::frontend
