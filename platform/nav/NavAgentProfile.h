#pragma once

#include <cstdint>

#include <DetourCrowd.h>
#include <DetourObstacleAvoidance.h>

namespace bc::platform {

// How hard the crowd works at finding a collision-free velocity: more samples
// give smoother passing in dense groups at a higher cost per agent.
enum class NavAvoidanceQuality : std::uint8_t { Low, Medium, Good, High };

// Size and handling of one kind of agent. Top speed is only the default: each
// agent may be given its own.
struct NavAgentProfile {
  float radius = 0.3f;
  float height = 1.8f;
  float maxSpeed = 3.5f;
  float maxAcceleration = 10.0f;
  float separationWeight = 2.0f;
  float collisionQueryRange = 3.6f;    // neighbours and walls nearer than this steer the agent
  float pathOptimizationRange = 9.0f;  // how far ahead the corridor is straightened
  NavAvoidanceQuality avoidance = NavAvoidanceQuality::Medium;

  static NavAgentProfile defaultPerson();
  static NavAgentProfile defaultCar();

  // Crowd parameters for an agent of this profile; `typeIndex` picks the query
  // filter and the avoidance configuration set up for its type.
  dtCrowdAgentParams crowdParams(int typeIndex, float maxSpeedOverride) const;

  static dtObstacleAvoidanceParams avoidanceParams(NavAvoidanceQuality quality);
};

}  // namespace bc::platform
