#include "platform/nav/NavAgentProfile.h"

namespace bc::platform {

NavAgentProfile NavAgentProfile::defaultPerson() {
  NavAgentProfile p;
  p.radius = 0.3f;
  p.height = 1.8f;
  p.maxSpeed = 3.5f;
  p.maxAcceleration = 10.0f;
  p.separationWeight = 2.0f;
  // Neighbours within 2.4 m steer a walker: at walking speed that is most of a
  // second to give way, enough on footpaths. The wider reach it had (3.6 m)
  // served no more visitors on a full farm, while every neighbour in reach
  // costs a grid query and a place in each avoidance sample.
  p.collisionQueryRange = p.radius * 8.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  // Low (one refinement of the search) was tried: walkers then failed to
  // close in on a standing tour guide through the group around him.
  p.avoidance = NavAvoidanceQuality::Medium;
  return p;
}

NavAgentProfile NavAgentProfile::defaultCar() {
  NavAgentProfile p;
  p.radius = 1.2f;
  p.height = 1.6f;
  p.maxSpeed = 8.0f;
  p.maxAcceleration = 8.0f;
  p.separationWeight = 1.0f;
  // Cars look further ahead: they are faster and need room to give way
  // (7.2 m is about a second at top speed; it was 9.6 m).
  p.collisionQueryRange = p.radius * 6.0f;
  p.pathOptimizationRange = p.radius * 20.0f;
  // Two refinements over five directions rather than three over seven, about
  // a third of the samples: cars meet on two-lane roads and the car park,
  // where the finer search bought no smoother driving.
  p.avoidance = NavAvoidanceQuality::Medium;
  return p;
}

dtCrowdAgentParams NavAgentProfile::crowdParams(int typeIndex, float maxSpeedOverride) const {
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = height;
  params.maxAcceleration = maxAcceleration;
  params.maxSpeed = maxSpeedOverride;
  params.collisionQueryRange = collisionQueryRange;
  params.pathOptimizationRange = pathOptimizationRange;
  params.separationWeight = separationWeight;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  params.obstacleAvoidanceType = static_cast<unsigned char>(typeIndex);
  params.queryFilterType = static_cast<unsigned char>(typeIndex);
  params.userData = nullptr;
  return params;
}

dtObstacleAvoidanceParams NavAgentProfile::avoidanceParams(NavAvoidanceQuality quality) {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.4f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveRings = 2;
  switch (quality) {
    case NavAvoidanceQuality::Low:
      p.velBias = 0.5f;
      p.adaptiveDivs = 5;
      p.adaptiveDepth = 1;
      break;
    case NavAvoidanceQuality::Medium:
      p.velBias = 0.5f;
      p.adaptiveDivs = 5;
      p.adaptiveDepth = 2;
      break;
    case NavAvoidanceQuality::Good:
      p.velBias = 0.5f;
      p.adaptiveDivs = 7;
      p.adaptiveDepth = 3;
      break;
    case NavAvoidanceQuality::High:
      p.velBias = 0.5f;
      p.adaptiveDivs = 7;
      p.adaptiveRings = 3;
      p.adaptiveDepth = 3;
      break;
  }
  return p;
}

}  // namespace bc::platform
