#pragma once

#include "platform/GameObject.h"
#include "platform/NavAgent.h"

namespace bc {

// Moves an object that may carry a live agent: the crowd owns an enabled
// agent's position, so the agent leaves the crowd, the object moves, and the
// agent rejoins where the object now stands.
inline void placeWithAgent(platform::GameObject& o, platform::Vec3 p) {
  auto* agent = o.getComponent<platform::NavAgent>();
  const bool live = agent && agent->enabled() && o.activeInHierarchy();
  if (live) agent->setEnabled(false);
  o.setPosition(p);
  if (live) agent->setEnabled(true);
}

}  // namespace bc
