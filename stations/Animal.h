#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc {

class AnimalStation;
class Visitor;

// One young animal: thrown into its pen when born, strolls, lies down when
// the pen starves, follows its buyer, and goes back to its pool.
class Animal : public GameBehaviour {
  BC_COMPONENT(Animal, "HayvanAi")
 public:
  platform::NavAgent* nav = nullptr;
  platform::Animator* animator = nullptr;      // integer "animation"
  platform::Animator* entryAnimator = nullptr;  // entry animation while thrown in
  AnimalStation* station = nullptr;
  platform::Vec2 strollExtent;
  platform::GameObject* homePool = nullptr;
  bool isStarving = false;
  bool lyingDown = false;
  bool isIdling = false;
  bool isSold = false;
  platform::Ref<platform::GameObject> buyerFollowPoint;  // the buyer's follow point
  platform::Ref<Visitor> ownerVisitor;
  bool atVet = false;
  bool isCleaning = false;
  bool fired = false;
  float sinceLastDestination = 0, destinationInterval = 0;
  float idleRoll = 0, idleVariant = 0, normalReturnTimer = 0;
  platform::Vec3 throwStart, target;
  float random = 0, timer = 0;
  bool followSpeedSet = false;
  std::string kind;  // the animal kind (its pool is kind + "Pool")

  void recover();
  void startFollowing();
  void returnToPool();
  // Run as a task of the owner: animals go back to their pool, never
  // destroyed on a farm, so the task may hold this one across its waits.
  platform::Task startCleaning();
  void startVetVisit();
  void putInCar();
  // The stroll, follow and throw-in steps of one frame.
  void step(float dt);
  // The speed the animal is moving at now.
  float currentSpeed() const;
  // Seconds the idle animation has lasted.
  float idleSeconds = 0;
  // True once the activation pause is over and the animal belongs to a pen.
  bool isReady = false;

 protected:
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::Task activation();
  void findAnimators();
  void strollStep(float dt);
  void followStep();
  void throwStep(float dt);
  void walkInPen(float dt);
  void setAnimation(int v);
  platform::Vec3 penVelocity_;
};

}  // namespace bc
