#pragma once

#include "platform/nav/NavAgentType.h"
#include "platform/nav/NavRoute.h"
#include "platform/nav/NavVec3.h"

namespace bc::platform {

// Everything the world keeps about one agent besides what the crowd holds.
struct NavAgentState {
  int id = -1;
  bool used = false;
  NavAgentType type = NavAgentType::Person;
  int crowdIndex = -1;  // -1: disabled, or nowhere on the mesh to stand
  NavVec3 position;     // authoritative only while out of the crowd

  float speed = 0;
  float arrivalDistance = 0;
  bool enabled = true;
  bool mayMove = true;

  bool hasDestination = false;
  NavVec3 destination;
  bool arrived = false;
  bool unreachable = false;

  NavRoute route;
  bool following = false;  // the crowd is walking `route`

  bool autoReplan = false;
  float replanInterval = 0;
  float replanTimer = 0;

  // Progress is judged by how far the agent got since the last check.
  float progressClock = 0;
  NavVec3 progressMark;
  float nudge = 0;  // seconds left of pushing on without avoiding others

  void resetProgress(NavVec3 here) {
    progressClock = 0;
    progressMark = here;
  }
};

}  // namespace bc::platform
