#include "stations/Animal.h"

#include "platform/GameObject.h"
#include "stations/AnimalStation.h"
#include "visitors/CleaningArea.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kThrowSpeed = 20;    // units per second while thrown into the pen
constexpr float kLandingHeight = -2.08f;
}  // namespace

void Animal::findAnimators() {
  if (!nav) nav = gameObject().getComponent<platform::NavAgent>();
  GameObject* first = gameObject().child(0);
  if (!entryAnimator && first) entryAnimator = first->getComponent<platform::Animator>();
  if (!animator && first && first->child(0)) animator = first->child(0)->getComponent<platform::Animator>();
}

void Animal::setAnimation(int v) {
  if (animator) animator->setInteger("animation", v);
}

void Animal::onEnable() {
  findAnimators();
  isReady = false;
  startTask(activation());
}

platform::Task Animal::activation() {
  co_await platform::wait(0.2f);
  isReady = true;
  // Sold in the moment after its birth: it already follows its buyer, so it
  // is not thrown into the pen it has left.
  if (isSold) co_return;
  GameObject* parent = gameObject().parent();
  throwStart = parent ? parent->position() : gameObject().position();
  station = gameObject().getComponentInParent<AnimalStation>();
  destinationInterval = game().random().range(8.0f, 16.0f);
  sinceLastDestination = 12;
  if (nav) {
    nav->angularSpeed = 200;
    nav->setEnabled(false);
  }
  fired = true;
  random = game().random().range(-7.0f, 7.0f);
  isSold = false;
  ownerVisitor = nullptr;
  buyerFollowPoint = nullptr;
  followSpeedSet = false;
  if (station) strollExtent = station->strollArea;
  if (entryAnimator) entryAnimator->setEnabled(true);
  gameObject().setLocalScale({1, 1, 1});
}

void Animal::update() { step(time().deltaTime); }

void Animal::step(float dt) {
  if (!isReady) return;
  sinceLastDestination += dt;
  if (!isSold) {
    strollStep(dt);
    walkInPen(dt);
  } else {
    followStep();
  }
  if (isSold && !followSpeedSet && nav && ownerVisitor && ownerVisitor->nav) {
    const float owner = ownerVisitor->nav->speed();
    nav->setSpeed(owner > 5 ? owner + 2 : 5);
    followSpeedSet = true;
  }
  throwStep(dt);
}

void Animal::strollStep(float dt) {
  if (fired || !nav) return;
  if (!isStarving) {
    if (sinceLastDestination > destinationInterval && !isIdling) {
      const Vec3 centre = station ? station->gameObject().position() : throwStart;
      auto& r = game().random();
      const float dx = r.range(-strollExtent.x, strollExtent.x);
      const float dz = r.range(-strollExtent.y, strollExtent.y);
      nav->setDestination({centre.x + dx, 0, centre.z + dz});
      sinceLastDestination = 0;
      idleRoll = r.range(1.0f, 9.0f);
      idleVariant = r.range(1.0f, 7.0f);
      setAnimation(1);
    }
    if (idleRoll > 8 || isIdling) {
      isIdling = true;
      nav->setMayMove(false);
      setAnimation(idleVariant < 5 ? 4 : 5);
      idleSeconds += dt;
      if (idleSeconds > 10) {
        nav->setMayMove(true);
        idleRoll = 0;
        idleSeconds = 0;
        idleVariant = game().random().range(1.0f, 9.0f);
        // Ending the idle animation lets the animal stroll again; otherwise
        // one idle spell would keep it standing until the pen starves.
        isIdling = false;
      }
    }
  } else if (!lyingDown) {
    setAnimation(8);
    lyingDown = true;
    nav->setMayMove(false);
  }
}

// The pen floor is fenced off the walk mesh, so inside the pen the animal
// walks straight to its stroll point itself, at its agent's speed and with
// its may-move switch; the agent takes over once the animal is sold.
void Animal::walkInPen(float dt) {
  penVelocity_ = {};
  if (fired || !nav || !nav->hasDestination() || !nav->mayMove() || dt <= 0) return;
  const Vec3 here = gameObject().position();
  Vec3 goal = nav->destination();
  goal.y = here.y;
  const Vec3 next = Vec3::moveTowards(here, goal, nav->speed() * dt);
  penVelocity_ = (next - here) / dt;
  gameObject().setPosition(next);
  if (penVelocity_.x * penVelocity_.x + penVelocity_.z * penVelocity_.z > 0.01f)
    gameObject().setRotation(platform::Quat::lookRotation({penVelocity_.x, 0, penVelocity_.z}));
}

void Animal::followStep() {
  if (!buyerFollowPoint || atVet || isCleaning || sinceLastDestination <= destinationInterval || !nav) return;
  nav->setDestination(buyerFollowPoint->position());
  sinceLastDestination = 0;
  const bool ownerWaits = ownerVisitor && ownerVisitor->modelAnimator && ownerVisitor->modelAnimator->getBool("bekleme");
  nav->setMayMove(!ownerWaits);
}

void Animal::throwStep(float dt) {
  if (!fired) return;
  // One offset for both axes: the animal lands on the diagonal through the
  // point it was thrown from.
  target = {throwStart.x + random, kLandingHeight, throwStart.z + random};
  const Vec3 next = Vec3::moveTowards(gameObject().position(), target, kThrowSpeed * dt);
  gameObject().setPosition(next);
  if (Vec3::distance(next, target) < 0.2f) {
    fired = false;
    if (entryAnimator) entryAnimator->setEnabled(false);
    gameObject().setLocalScale({1, 1, 1});
    // It comes to rest standing on the pen floor.
    gameObject().setPosition({next.x, 0, next.z});
  }
}

float Animal::currentSpeed() const {
  if (!isSold) return penVelocity_.length();
  return nav ? nav->velocity().length() : 0.0f;
}

void Animal::fixedUpdate() {
  if (!isReady || isStarving || isIdling || !nav || !nav->mayMove()) return;
  if (currentSpeed() > 0.1f)
    setAnimation(isSold ? 3 : 1);
  else
    setAnimation(0);
}

// ---- operations ----

void Animal::recover() {
  lyingDown = isStarving = atVet = isIdling = false;
  sinceLastDestination = 5;
  if (nav) nav->setMayMove(true);
}

void Animal::startFollowing() {
  destinationInterval = 0.6f;
  isIdling = false;
  fired = false;
  if (!nav) return;
  nav->angularSpeed = 120;
  nav->setArrivalDistance(1);
  nav->setAutoReplan(true, 2.5f);
  // Out of the pen and into the buyer's hands: the agent joins the walk mesh
  // at the buyer's follow point, since the pen floor is not on it.
  if (buyerFollowPoint) gameObject().setPosition(buyerFollowPoint->position());
  nav->setEnabled(true);
}

void Animal::returnToPool() {
  if (nav) nav->setEnabled(false);
  GameObject* pool = homePool ? homePool : game().find(kind + "Pool");
  ownerVisitor = nullptr;
  buyerFollowPoint = nullptr;
  isSold = false;
  isCleaning = false;
  atVet = false;
  if (pool) gameObject().setParent(pool, false);
  gameObject().setLocalPosition({0, 0, 0});
  gameObject().setActive(false);
}

void Animal::startVetVisit() {
  if (nav) nav->setMayMove(false);
  atVet = true;
  setAnimation(5);
}

void Animal::putInCar() { setAnimation(0); }

platform::Task Animal::startCleaning() {
  isCleaning = true;
  GameObject* area = game().find("TemizlikBolumu");
  if (auto* cleaning = area ? area->getComponent<CleaningArea>() : nullptr) cleaning->startJob();
  const float waits[4] = {0.2f, 2.0f, 4.5f, 3.0f};
  for (std::size_t k = 0; k < 4; ++k) {
    co_await platform::wait(waits[k]);
    GameObject* spot = area ? area->child(k) : nullptr;
    if (spot && nav) nav->setDestination(spot->position());
  }
  co_await platform::wait(3.0f);
  isCleaning = false;
  co_await platform::wait(0.5f);
  if (ownerVisitor) ownerVisitor->FindNewLocation();
}

}  // namespace bc
