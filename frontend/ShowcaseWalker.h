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

}  // namespace bc::frontend
