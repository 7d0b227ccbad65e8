#pragma once

#include "platform/Component.h"
#include "platform/Vec.h"
#include "platform/nav/NavAgentType.h"

namespace bc::platform {

class NavWorld;

// A path-following agent on the scene's navigation mesh. The crowd owns the
// position: while the agent is enabled its object follows the crowd each
// frame, and a behaviour that wants to move it elsewhere calls warp().
// Disabling the component (or hiding its object) takes the agent out of the
// crowd where it stands; its object may then be moved or parented freely,
// and enabling it again rejoins the crowd at the object's position.
// Settings made while there is no mesh are kept and applied once there is.
class NavAgent : public Component {
  BC_COMPONENT(NavAgent)
 public:
  NavAgentType type = NavAgentType::Person;
  float angularSpeed = 360;   // degrees per second; turning is the renderer's
  float acceleration = 8;

  void setDestination(Vec3 d);
  Vec3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  void setSpeed(float s);
  float speed() const { return speed_; }
  void setArrivalDistance(float d);
  float arrivalDistance() const { return arrival_; }
  // The may-move switch: a stopped agent holds still and keeps its route.
  void setMayMove(bool on);
  bool mayMove() const { return mayMove_; }
  void setAutoReplan(bool on, float interval);
  bool autoReplan() const { return autoReplan_; }
  float replanInterval() const { return replanInterval_; }
  void planNow();
  void warp(Vec3 p);

  bool pathPending() const;
  bool arrived() const;
  bool unreachable() const;
  Vec3 velocity() const;
  float remainingDistance() const;
  bool onMesh() const { return id_ >= 0; }

  // Called by the engine every frame: the object goes where the crowd has the
  // agent, carried on along its velocity for `ahead` seconds since the last
  // crowd step.
  void syncFromCrowd(float ahead = 0);
  // Called by the engine when the scene's mesh is replaced.
  void attach(NavWorld* world);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void join();
  NavWorld* world_ = nullptr;
  int id_ = -1;
  Vec3 destination_;
  bool hasDestination_ = false;
  float speed_ = 3.5f;
  float arrival_ = 0.1f;
  bool mayMove_ = true;
  bool autoReplan_ = true;
  float replanInterval_ = 2.0f;
  Vec2 facedVelocity_;  // ground velocity the object was last turned to, and that turn
  Quat faced_;
};

}  // namespace bc::platform
