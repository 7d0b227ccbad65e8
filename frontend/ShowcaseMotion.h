#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Vec.h"

namespace bc::frontend {

// Walks its object round a loop of points, facing the way it goes; the
// showcase's visitors and car use it.
class ShowcaseWalker : public platform::Behaviour {
  BC_COMPONENT(ShowcaseWalker)
 public:
  std::vector<platform::Vec3> points;
  float speed = 4;
  std::size_t next = 0;

 protected:
  void update() override;
};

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

// Hides a panel a moment after its "close" cue, as the game's panels do.
class ShowcasePanel : public platform::Behaviour {
  BC_COMPONENT(ShowcasePanel)
 public:
  float closing = 0;

 protected:
  void update() override;
};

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
