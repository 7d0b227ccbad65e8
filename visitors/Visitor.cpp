/*
 * Drives one pooled visitor through a visit: from the start point it draws destinations, runs up a
 * debt, pays at a cash desk and leaves by the exit gate for its vehicle. Its state is a set of
 * flags, not one mode: fixedUpdate() hands a changed targetDestination_ to the agent, while
 * update() moves the well, browsing, leaving and desk phases on. Stations, clinic, desks and
 * vehicles push it along through the transition methods near the end. FindNewLocation() is the hub
 * to which a finished or refused activity returns, until isLeaving_ closes it.
 */
#include "visitors/Visitor.h"

#include <string>

#include "facilities/CashDeskManager.h"
#include "platform/Visual.h"
#include "stations/Animal.h"
#include "stations/AnimalStation.h"
#include "visitors/Car.h"
#include "visitors/OpenDestinationTracker.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {

// A missing scene object yields the origin, so callers can pass the result of a failed lookup
// without a test.
Vec3 positionOf(const GameObject* o) { return o ? o->position() : Vec3{}; }

bool within(Vec3 a, Vec3 b, float d) { return Vec3::distance(a, b) < d; }

}  // namespace

// ---------------------------------------------------------------- creation

void Visitor::awake() {
  nav = gameObject().getComponent<platform::NavAgent>();
  startPoint = engine().find("Start");
  exitGate = engine().find("CikisKapisi");
  zoneArrivalPoints = engine().find("BolgelerTransform");
  clinicArrivalPoint = engine().find("VetGelinenNokta");
  wellArrivalPoint = engine().find("HavuzGelinenNokta");
  cleaningPoint = engine().find("TemizlikGelinenNokta");
  if (GameObject* body = gameObject().child(0))
    if (GameObject* rig = body->child(0)) modelAnimator = rig->getComponent<platform::Animator>();
  auto& rnd = engine().random();
  wellPosition = positionOf(wellArrivalPoint);
  const Vec3 cleaning = positionOf(cleaningPoint);
  // The waiting spot is scattered up to 6 units each way around the cleaning point, so visitors do
  // not stand on one another. It is drawn once per object and kept over later visits.
  const float dx = rnd.range(-6.0f, 6.0f);
  const float dz = rnd.range(-6.0f, 6.0f);
  cleaningWaitPoint = {cleaning.x + dx, cleaning.y, cleaning.z + dz};

  // Out of the vehicle visitors hurry to the gate: 3 faster than inside.
  const float r = rnd.range(-0.19f, 0.19f);
  if (nav) {
    // With permanentVisitorSpeed at 10 this gives 3.5 + 0.35 + 3 = 6.85, give or take 0.19. The
    // extra 3 lasts until chooseDestination() sets the speed anew.
    nav->setSpeed(r + 3.5f + game().state().permanentVisitorSpeed * 0.035f + 3.0f);
    nav->setArrivalDistance(rnd.range(0.0f, 1.0f));
  }
  resetVisit();
  // Set only after the lookups above, because resetVisit() needs startPoint; until then onEnable()
  // does nothing.
  creationDone_ = true;
  if (game().state().currentAge < 4)
    destinationCodesWithAnimal_ = {0, 2, 2, 0};
  else
    destinationCodesWithAnimal_ = {0, 2, 11, 11};
}

void Visitor::onEnable() {
  // Every activation (the one right after creation included) starts a new visit.
  if (creationDone_) resetVisit();
}

void Visitor::start() {
  // Visitors from a bus or ship get no hat here, so arriveByBusOrShip() must have run before
  // start() for the flag to count. The draw picks one of children 0 to 20.
  if (!cameByBusOrShip_ && hatSet) {
    const int n = engine().random().range(0, 21);
    if (GameObject* hat = hatSet->child(static_cast<std::size_t>(n))) hat->setActive(true);
    if (auto* look = gameObject().getComponent<platform::Visual>()) look->hat = true;
  }
  // The lower-detail renderers follow the body material; the renderer reads
  // bodyMaterial, so there is nothing more to copy here.
}

// ---------------------------------------------------------------- helpers

bool Visitor::agentMayMove() const { return nav && nav->isActiveAndEnabled() && nav->mayMove(); }

void Visitor::setAnimBool(const char* name, bool v) {
  if (modelAnimator) modelAnimator->setBool(name, v);
}

platform::Task Visitor::delayedPathRequest() {
  co_await platform::wait(0.5f);
  // The agent is tested again after the wait, since a talk or the well may have switched it off
  // during that half second.
  if (nav && nav->isActiveAndEnabled()) nav->planNow();
}

void Visitor::showExpression(int i, bool shown) {
  // The signs are picked by child index: 0 when turned away or nothing was sold, 1 after a
  // pleasing sale, 4 during a talk, 5 when leaving a desk angry.
  if (!expressionSigns) return;
  if (GameObject* e = expressionSigns->child(static_cast<std::size_t>(i))) e->setActive(shown);
}

// ---------------------------------------------------------------- operations

void Visitor::resetVisit() {
  // Vehicle, pool and the way of arrival are not cleared here; they come from arriveByCar() or
  // arriveByBusOrShip().
  boughtAnimal_ = nullptr;
  finishDraws_ = 0;
  isAngry_ = browseStarted_ = walkingToDesk_ = reachedDesk_ = false;
  deskChoiceCount_ = 0;
  chosenDeskNumber_ = 0;
  destinationsTaken_ = 0;
  mustChooseDesk_ = exitGateHandled_ = countedAsActive_ = passedStartPoint_ = false;
  // No destination has code -1, so the first draw of a visit is never refused as a repeat.
  lastDestinationCode_ = -1;
  debt_ = 0;
  goingToWell_ = reachedWell_ = engagedAtZone_ = browsingZone_ = false;
  isLeaving_ = goingToClinic_ = passedExitGate_ = calledToServiceSlot_ = false;
  wantsToQueue_ = inZoneQueue_ = false;
  // goingToCleaningArea_ / reachedCleaningArea_ stay: an object that once reached the
  // cleaning area does not go there again on later visits.
  targetDestination_ = positionOf(startPoint);
  // Given to the agent directly, so the walk to the start point does not depend on fixedUpdate()
  // noticing a changed target.
  if (nav) nav->setDestination(targetDestination_);
  gameObject().setTag("Musteri");
  startTask(delayedPathRequest());
  browseReplanTimer_ = 3;
}

void Visitor::clearZoneFlags() {
  // The well, the cleaning area and meetWorker() switch the agent off, so it has to come back on
  // before a new walk. Dropping engagedAtZone_ matters as much: while it is set, fixedUpdate()
  // passes no target on.
  if (nav) nav->setEnabled(true);
  engagedAtZone_ = goingToClinic_ = browseStarted_ = false;
  unqueuedBrowseTimer_ = 0;
}

void Visitor::goToExit() {
  targetDestination_ = positionOf(exitGate);
  // From here on FindNewLocation() and the goTo methods for clinic, cleaning and zones refuse to
  // act, so nothing can call a leaving visitor back into the farm.
  isLeaving_ = true;
  unqueuedBrowseTimer_ = 0;
}

void Visitor::goToVehicle() {
  // A visitor without a vehicle falls back to the exit gate.
  targetDestination_ = vehicle_ ? vehicle_->gameObject().position() : positionOf(exitGate);
  isLeaving_ = true;
  unqueuedBrowseTimer_ = 0;
}

void Visitor::goToClinic() {
  if (isLeaving_) return;
  targetDestination_ = positionOf(clinicArrivalPoint);
  goingToClinic_ = true;
  unqueuedBrowseTimer_ = 0;
}

void Visitor::goToCleaningArea() {
  if (isLeaving_) return;
  targetDestination_ = cleaningWaitPoint;
  unqueuedBrowseTimer_ = 0;
  goingToCleaningArea_ = true;
}

void Visitor::goToZone(int zone) {
  // Zones count from 1 and the arrival points from 0, so zone 3 uses child 2. A zone outside 1 to
  // 8 leaves the old target in place.
  if (isLeaving_ || zone < 1 || zone > 8) return;
  if (zoneArrivalPoints)
    if (GameObject* p = zoneArrivalPoints->child(static_cast<std::size_t>(zone - 1))) targetDestination_ = p->position();
  unqueuedBrowseTimer_ = 0;
}

// ---------------------------------------------------------------- choosing

bool Visitor::facilityPresent(const char* typeName) const {
  return !engine().componentsOfType(typeName).empty();
}

void Visitor::FindNewLocation() {
  // chooseDestination() calls back into this method when a draw is refused, so one call may nest
  // several draws. gainReputation() runs once for each level: two refusals and then an accepted
  // draw call it three times.
  if (isLeaving_) return;
  clearZoneFlags();
  // Forgetting the last destination makes fixedUpdate() send the new target to the agent even if
  // it equals the previous one.
  lastAgentDestination_ = Vec3{0, 0, 0};
  chooseDestination();
  game().balances().gainReputation();
}

void Visitor::chooseDestination() {
  auto& rnd = engine().random();
  const auto& open = game().shared<OpenDestinationSet>().openCodes;
  // The upper bound is exclusive, so the index fits the list. With an empty list it is not used.
  const int i = rnd.range(0, static_cast<int>(open.size()));
  const float r = rnd.range(-0.19f, 0.19f);
  if (nav) nav->setSpeed(r + 3.5f + game().state().permanentVisitorSpeed * 0.035f);
  // Without an open-destination list (no farm around it) finishing is the
  // only choice left.
  std::int32_t code = open.empty() ? 0 : open[static_cast<std::size_t>(i)];
  // A visitor with an animal ignores the open list and draws only among finishing, the clinic and,
  // from age 4 on, the cleaning area.
  if (boughtAnimal_) code = destinationCodesWithAnimal_[static_cast<std::size_t>(rnd.range(0, 3))];

  auto goToDesk = [this] {
    mustChooseDesk_ = true;
    // Tried at once; if the agent may not move yet, mustChooseDesk_ stays set and update() tries
    // again on a later frame.
    approachDesk();
  };

  switch (code) {
    case 0:
      // Code 0 asks to finish, and the count runs over the whole visit. A visitor with a debt and
      // three destinations goes to a desk on its first such draw; with only two it draws again
      // three times and pays on the fourth. Without a debt the fourth draw sends it home angry.
      // This limit also ends the nested redraws when the open list is empty.
      finishDraws_ += 1;
      if (finishDraws_ > 3) {
        if (debt_ == 0) {
          isAngry_ = true;
          goToExit();
        } else {
          goToDesk();
        }
      } else if (destinationsTaken_ < 3 || debt_ == 0) {
        FindNewLocation();
      } else {
        goToDesk();
      }
      break;
    case 1:
      // The well's behaviour arrives with the side attractions; on a farm
      // without one a visitor that draws the well draws again rather than
      // walking to a spot where nothing happens.
      if (reachedWell_ || boughtAnimal_ || !facilityPresent("DilekHavuzuParasi")) {
        FindNewLocation();
        break;
      }
      targetDestination_ = wellPosition;
      unqueuedBrowseTimer_ = 0;
      goingToWell_ = true;
      destinationsTaken_ += 1;
      lastDestinationCode_ = 1;
      break;
    case 2:
      // Like the well: a farm without its clinic yet sends the visitor to
      // draw again instead of to a door that never opens.
      if (lastDestinationCode_ == 2 || !boughtAnimal_ || !facilityPresent("Restoran")) {
        FindNewLocation();
        break;
      }
      goToClinic();
      destinationsTaken_ += 1;
      lastDestinationCode_ = 2;
      break;
    case 11:
      // As for the well: no cleaning area on this farm means draw again.
      if (reachedCleaningArea_ || !boughtAnimal_ || !facilityPresent("TemizlikBolumu")) {
        FindNewLocation();
        break;
      }
      goToCleaningArea();
      destinationsTaken_ += 1;
      lastDestinationCode_ = 11;
      break;
    default:
      if (code >= 3 && code <= 10) {
        // The zone just visited is refused, and so is any zone once an animal is bought.
        if (lastDestinationCode_ == code || boughtAnimal_) {
          FindNewLocation();
          break;
        }
        // Code 5, for example, walks to zone 3 and sets targetStationNumber_ to 4.
        goToZone(code - 2);
        destinationsTaken_ += 1;
        lastDestinationCode_ = code;
        targetStationNumber_ = code - 1;
      }
      break;
  }
}

// ---------------------------------------------------------------- physics step

void Visitor::fixedUpdate() {
  if (nav && !nav->isActiveAndEnabled() && modelAnimator && modelAnimator->getBool("konusma") && expressionSigns &&
      expressionSigns->childCount() > 3) {
    GameObject* talking = expressionSigns->child(4);
    if (talking && !talking->activeSelf()) talking->setActive(true);
  }

  // Runs once per visit, within 5 units of the start point: the first destination is drawn and the
  // visitor is counted. countedAsActive_ remembers this, so that leave() takes off exactly the one
  // that was added.
  if (!passedStartPoint_ && startPoint && within(gameObject().position(), startPoint->position(), 5)) {
    if (!countedAsActive_) {
      FindNewLocation();
      auto& s = game().state();
      s.activeVisitorCount += 1;
      s.issuedTicketCount += 1;
      countedAsActive_ = true;
      gameObject().setTag("Musteri");
    }
    passedStartPoint_ = true;
  }

  if (agentMayMove()) {
    // Other methods mostly just set targetDestination_ and rely on this step to steer. While
    // engagedAtZone_ is set the step holds back, because browse() and walkToWorker() then give the
    // agent its destinations themselves.
    if (!(targetDestination_ == lastAgentDestination_) && !engagedAtZone_) {
      nav->setDestination(targetDestination_);
      lastAgentDestination_ = targetDestination_;
      startTask(delayedPathRequest());
    }
    if (modelAnimator) {
      if (nav->velocity().length() > 0.02f) {
        modelAnimator->setBool("idle", false);
        modelAnimator->setBool("bekleme", false);
      } else if (!inZoneQueue_ || goingToClinic_ || reachedDesk_) {
        modelAnimator->setBool("idle", true);
      } else if (!modelAnimator->getBool("bekleme")) {
        modelAnimator->setInteger("beklemeNo", engine().random().range(1, 4));
        modelAnimator->setBool("bekleme", true);
      }
    }
  }

  // receiveAnimal() only stores the animal; this is where it learns to follow the visitor's hand.
  if (boughtAnimal_ && boughtAnimal_->buyerFollowPoint != carryHand) boughtAnimal_->buyerFollowPoint = carryHand;
}

// ---------------------------------------------------------------- frame step

void Visitor::update() {
  // The desk step comes last because leave() may have deactivated the visitor, which must then not
  // pick a desk.
  wishingWellAndCleaning();
  browse();
  leave();
  if (!gameObject().activeInHierarchy()) return;  // back in the pool
  approachDesk();
}

void Visitor::wishingWellAndCleaning() {
  const Vec3 me = gameObject().position();
  if (goingToWell_ && !reachedWell_ && within(me, wellPosition, 2)) {
    // The agent is off while the coin is thrown, so the visitor stays put for the 4.5 seconds
    // counted below.
    if (nav) nav->setEnabled(false);
    if (wellArrivalPoint && wellArrivalPoint->parent()) {
      Vec3 d = wellArrivalPoint->parent()->position() - me;
      // Without the height difference the visitor turns only sideways and does not tilt. A
      // direction of almost no length is skipped, as it gives no rotation.
      d.y = 0;
      if (d.sqrLength() > 1e-6f) gameObject().setRotation(platform::Quat::lookRotation(d));
    }
    reachedWell_ = true;
    if (coinInHand) coinInHand->setActive(true);
    setAnimBool("dilek", true);
  }
  if (reachedWell_ && goingToWell_) {
    wellTimer_ += time().deltaTime;
    if (wellTimer_ > 4.5f) {
      // One coin for the well: its money is counted by the well's own behaviour.
      for (platform::Component* well : engine().componentsOfType("DilekHavuzuParasi")) {
        engine().operations().invoke(well->gameObject(), "DilekHavuzuParasi::ParaAtildi", {});
        break;
      }
      if (nav) nav->setEnabled(true);
      wellTimer_ = 0;
      // reachedWell_ stays set while goingToWell_ drops, which ends this block and bars a second
      // trip in the same visit.
      goingToWell_ = false;
      setAnimBool("dilek", false);
      FindNewLocation();
    }
  }

  if (goingToCleaningArea_ && !reachedCleaningArea_ && within(me, cleaningWaitPoint, 3)) {
    if (nav) nav->setEnabled(false);
    // The animal's sequence ends with our FindNewLocation(), which enables
    // the agent again.
    if (boughtAnimal_) startTask(boughtAnimal_->startCleaning());
    reachedCleaningArea_ = true;
    setAnimBool("idle", true);
  }
}

void Visitor::browse() {
  // Leaving, a call to a service slot and the choice of a desk each take over the steering, so
  // browsing must stop for them.
  if (!browsingZone_ || isLeaving_ || calledToServiceSlot_ || mustChooseDesk_) return;
  const float dt = time().deltaTime;
  auto& rnd = engine().random();
  browsePointTimer_ += dt;
  if (!engagedAtZone_ && !browseStarted_) {
    // The first browse point comes half a second after reaching the zone.
    browsePointTimer_ = 11.5f;
    browseReplanTimer_ = 5.7f;
    browseStarted_ = true;
  } else if (browsePointTimer_ > 12) {
    engagedAtZone_ = true;
    // With a station known, a new point comes every 12 seconds. Without one the timer restarts at
    // 11.5, so the test repeats every half second until joinZoneQueue() has named the station.
    if (queuedStation_) {
      const platform::Vec2 e = queuedStation_->strollArea;
      // strollArea holds half extents: with e.x at 4 the point lies up to 4 units to either side
      // of the centre.
      const float x = rnd.range(-e.x, e.x);
      const float z = rnd.range(-e.y, e.y);
      browsePoint_ = {browseCentre_.x + x, -1.21f, browseCentre_.z + z};
      browsePointTimer_ = 0;
    } else {
      const Vec3 me = gameObject().position();
      const float x = rnd.range(-5.0f, 5.0f);
      const float z = rnd.range(-5.0f, 5.0f);
      browsePoint_ = {me.x + x, -1.21f, me.z + z};
      browsePointTimer_ = 11.5f;
    }
    wantsToQueue_ = true;
  }

  browseReplanTimer_ += dt;
  // The walk is renewed every 6 seconds, about twice for each browse point. The pace is slower
  // than between destinations: 2.75 instead of 3.85 at permanentVisitorSpeed 10, before the random
  // part.
  if (browseReplanTimer_ > 6 && agentMayMove() && queuedStation_) {
    nav->setDestination(browsePoint_);
    targetDestination_ = browsePoint_;
    const float r = rnd.range(-0.19f, 0.19f);
    nav->setSpeed(r + 2.5f + game().state().permanentVisitorSpeed * 0.025f);
    startTask(delayedPathRequest());
    browseReplanTimer_ = 0;
  }

  if (!inZoneQueue_) {
    unqueuedBrowseTimer_ += dt;
    // A visitor that gets no place in the queue within 20 seconds gives up and draws again.
    // clearZoneFlags() restarts the timer.
    if (unqueuedBrowseTimer_ > 20) {
      FindNewLocation();
      inZoneQueue_ = false;
    }
  }
}

void Visitor::leave() {
  if (!isLeaving_ || !agentMayMove()) return;
  const Vec3 me = gameObject().position();
  const Vec3 carPos = vehicle_ ? vehicle_->gameObject().position() : me;
  // Car visitors are finished as soon as they come within 3 units of the car. Bus and ship
  // visitors also enter here when further away, but the inner test holds them to the same
  // distance.
  if ((vehicle_ && within(me, carPos, 3)) || cameByBusOrShip_) {
    if (cameByBusOrShip_) {
      // The tag marks a visitor already waiting for the bus, so its spot near the stand is drawn
      // only once. It stays active there until boardBus() is called.
      if (vehicle_ && within(me, carPos, 3) && !gameObject().compareTag("OtobusBekliyorum")) {
        browsePointTimer_ = 0;
        auto& rnd = engine().random();
        const int i = rnd.range(-2, 2);
        const int j = rnd.range(-2, 2);
        const Vec3 p{carPos.x + static_cast<float>(i), -0.61f, carPos.z + static_cast<float>(j)};
        browsePoint_ = p;
        targetDestination_ = p;
        nav->setDestination(p);
        nav->planNow();
        gameObject().setTag("OtobusBekliyorum");
      }
    } else {
      // The visitor lets go of the animal before handing it to the car, so the next visit cannot
      // start with it. vehicle_ is set here: without a bus or ship, only the distance test can
      // have led into this block.
      Animal* animal = boughtAnimal_.get();
      boughtAnimal_ = nullptr;
      vehicle_->onVisitorBack(animal);
      if (visitorPool_) {
        gameObject().setParent(visitorPool_, false);
        gameObject().setLocalPosition({0, 0, 0});
      }
      isLeaving_ = false;
      // Deactivated last, and the method returns at once; the next activation resets the visit
      // through onEnable().
      gameObject().setActive(false);
      return;
    }
  }

  // A leaving visitor that has come to a stop is sent on again, to the gate or, once past it, to
  // its vehicle. Those waiting for the bus are meant to stand and are left out.
  if (nav->velocity() == Vec3{} && !gameObject().compareTag("OtobusBekliyorum")) {
    if (passedExitGate_) {
      goToVehicle();
    } else {
      goToExit();
      nav->setDestination(positionOf(exitGate));
      nav->planNow();
    }
  }

  // Passing the gate counts once per visit. The active count drops only if this visitor was added
  // to it, so one that never reached the start point changes nothing.
  if (exitGate && within(me, exitGate->position(), 3.5f) && !exitGateHandled_) {
    if (countedAsActive_) {
      game().state().activeVisitorCount -= 1;
      countedAsActive_ = false;
    }
    passedExitGate_ = true;
    goToVehicle();
    nav->setDestination(positionOf(vehicle_ ? &vehicle_->gameObject() : nullptr));
    nav->planNow();
    exitGateHandled_ = true;
  }
}

// ---------------------------------------------------------------- cash desk

void Visitor::approachDesk() {
  if (mustChooseDesk_) {
    // mustChooseDesk_ stays set, so the choice is put off to a later frame and not lost.
    if (!agentMayMove()) return;
    deskChoiceCount_ += 1;
    // The random arrival distance from awake() would stop the visitor short of its place at the
    // desk.
    nav->setArrivalDistance(0);
    // The result lands in a record shared by all visitors, so it is copied below before another
    // choice can overwrite it.
    CashDeskManager::chooseShortestQueueDesk(game());
    const auto& desks = game().shared<CashDeskManagerShared>();
    if (!desks.pickedDeskPoint) {
      // A farm without a desk cannot take the bill: go home instead of
      // standing in the farm for ever.
      mustChooseDesk_ = false;
      goToExit();
      return;
    }
    chosenDeskNumber_ = desks.pickedDeskNumber;
    chosenDeskPoint_ = desks.pickedDeskPoint.get();
    // Otherwise browse() would go on sending the visitor to points in its zone.
    browsingZone_ = false;
    nav->setDestination(chosenDeskPoint_->position());
    targetDestination_ = chosenDeskPoint_->position();
    mustChooseDesk_ = false;
    walkingToDesk_ = true;
  }
  // The desk counts as reached from 10 units away, before the visitor stands at it.
  if (walkingToDesk_ && chosenDeskPoint_ && within(gameObject().position(), chosenDeskPoint_->position(), 10)) {
    walkingToDesk_ = false;
    reachedDesk_ = true;
  }
}

// ---------------------------------------------------------------- transitions

void Visitor::arriveByCar(Car* car, GameObject* pool) {
  vehicle_ = car;
  visitorPool_ = pool;
  cameByBusOrShip_ = false;
  cameByShip_ = false;
}

void Visitor::arriveByBusOrShip(Car* stand, GameObject* pool, bool byShip) {
  // The stand takes the place of a car: leave() walks to it and waits around it.
  vehicle_ = stand;
  visitorPool_ = pool;
  cameByBusOrShip_ = true;
  cameByShip_ = byShip;
}

void Visitor::boardBus() {
  // No car takes this visitor's animal, so it goes back to its own pool before the reference is
  // dropped.
  if (boughtAnimal_) boughtAnimal_->returnToPool();
  boughtAnimal_ = nullptr;
  isLeaving_ = false;
}

void Visitor::browseAround(Vec3 zoneCentre) {
  browseCentre_ = zoneCentre;
  browsingZone_ = true;
}

void Visitor::joinZoneQueue(AnimalStation* station) {
  // Searches for the "Musteri" tag, such as the tour guide's, pass over the visitor while it
  // queues.
  gameObject().setTag("NoMusteri");
  queuedStation_ = station;
  // Stops the 20 second limit in browse().
  inZoneQueue_ = true;
}

void Visitor::turnAwayFromZone(const std::string& stationName) {
  // Set before the new draw, because FindNewLocation() may choose another zone and store that
  // zone's number here.
  targetStationNumber_ = 500;
  gameObject().setTag("Musteri");
  FindNewLocation();
  problemCode_ = 1;
  problemStationName_ = stationName;
  showExpression(0, true);
}

void Visitor::callToServiceSlot() {
  // The two flags silence fixedUpdate() and browse(), which leaves walkToWorker() to steer the
  // visitor.
  engagedAtZone_ = true;
  calledToServiceSlot_ = true;
}

void Visitor::walkToWorker(Vec3 workerPosition) {
  if (nav && nav->isActiveAndEnabled()) nav->setDestination(workerPosition);
}

void Visitor::meetWorker(double charge) {
  // Charges add up over several stations and are settled at the desk. The agent stays off until
  // resumeWalking() or a new destination switches it on.
  debt_ += charge;
  if (nav) nav->setEnabled(false);
  if (modelAnimator) modelAnimator->setBool("konusma", true);
}

void Visitor::releaseFromServiceSlot() {
  gameObject().setTag("Musteri");
  calledToServiceSlot_ = false;
  targetStationNumber_ = -1;
}

void Visitor::receiveAnimal(Animal* animal) { boughtAnimal_ = animal; }

void Visitor::moveOnFromZone() {
  // Cleared here as well, since FindNewLocation() returns early for a leaving visitor and does not
  // touch browsingZone_.
  engagedAtZone_ = false;
  browsingZone_ = false;
  FindNewLocation();
}

Animal* Visitor::boughtAnimal() const { return boughtAnimal_.get(); }

Car* Visitor::vehicle() const { return vehicle_.get(); }

void Visitor::resumeWalking() {
  if (nav) nav->setEnabled(true);
}

void Visitor::endServiceTalk(bool pleased, bool sold) {
  if (modelAnimator) modelAnimator->setBool("konusma", false);
  // A sale that did not please shows neither sign 0 nor sign 1.
  if (pleased && sold) showExpression(1, true);
  if (!sold) {
    // Nothing left to sell: the visitor pays nothing for this talk.
    debt_ = 0;
    showExpression(0, true);
  }
  showExpression(4, false);
}

void Visitor::joinClinicQueue(Vec3 place) {
  targetDestination_ = place;
  gameObject().setTag("Untagged");
  // A tighter stop than the random 0 to 1 from awake(), so that the queue keeps its places.
  if (nav) nav->setArrivalDistance(0.1f);
}

void Visitor::moveUpClinicQueue(Vec3 place) { targetDestination_ = place; }

void Visitor::walkToClinicSpot(Vec3 spot) {
  targetDestination_ = spot;
  // Sent straight to the agent without waiting for fixedUpdate(), but not repeated when the agent
  // already has this spot.
  if (nav && !(nav->destination() == spot)) nav->setDestination(spot);
}

void Visitor::turnAwayFromClinic() {
  goingToClinic_ = false;
  // lastDestinationCode_ is still 2 here, so the redraw refuses the clinic and picks something
  // else.
  FindNewLocation();
  problemCode_ = 4;
  showExpression(0, true);
}

void Visitor::sitAtClinicTable(GameObject& table) {
  gameObject().setParent(&table, true);
  walkToClinicSpot(table.position());
}

void Visitor::leaveClinicTable() {
  gameObject().setParent(nullptr, true);
  if (GameObject* model = gameObject().child(0)) model->setLocalRotation({});
  goingToClinic_ = false;
}

void Visitor::goToDeskAfterClinic() {
  // While engagedAtZone_ is set, the places later given in the desk queue would not reach the
  // agent. The desk is chosen directly, without another draw.
  engagedAtZone_ = false;
  mustChooseDesk_ = true;
  approachDesk();
}

void Visitor::joinDeskQueue(const GameObject* place) {
  // Without a place the visitor keeps its present target, the desk point from approachDesk().
  if (place) targetDestination_ = place->position();
  gameObject().setTag("Untagged");
}

void Visitor::moveUpDeskQueue(const GameObject& place) { targetDestination_ = place.position(); }

void Visitor::chooseAnotherDesk() {
  // Cleared so that the walk to the next desk is judged afresh; deskChoiceCount_ goes up with each
  // choice.
  reachedDesk_ = false;
  mustChooseDesk_ = true;
  approachDesk();
}

void Visitor::leaveAngryFromDesk() {
  isLeaving_ = true;
  isAngry_ = true;
  gameObject().setTag("Untagged");
  goToExit();
  problemCode_ = 3;
  showExpression(5, true);
  // The animal is given back unpaid, so leave() later hands the car none.
  if (boughtAnimal_) boughtAnimal_->returnToPool();
  boughtAnimal_ = nullptr;
}

void Visitor::stepUpToDesk(GameObject& serviceSpot) {
  targetDestination_ = serviceSpot.position();
  // The visitor stays a child of the service spot until stepAwayFromDesk() detaches it.
  gameObject().setParent(&serviceSpot, true);
}

void Visitor::stepAwayFromDesk() {
  gameObject().setParent(nullptr, true);
  if (GameObject* model = gameObject().child(0)) model->setLocalRotation({});
}

// Only the flag is set and no target: leave() finds the visitor standing still and sends it to the
// exit gate.
void Visitor::finishAtDesk() { isLeaving_ = true; }

// ---------------------------------------------------------------- tests

void Visitor::arrange(const Arrangement& a) {
  // Only the values present in the arrangement are written, straight into the fields. No
  // transition runs, so tags, destination and animations stay as they were.
  if (a.passedStartPoint) passedStartPoint_ = *a.passedStartPoint;
  if (a.debt) debt_ = *a.debt;
  if (a.destinationsTaken) destinationsTaken_ = *a.destinationsTaken;
  if (a.lastDestinationCode) lastDestinationCode_ = *a.lastDestinationCode;
  if (a.targetStationNumber) targetStationNumber_ = *a.targetStationNumber;
  if (a.wantsToQueue) wantsToQueue_ = *a.wantsToQueue;
  if (a.boughtAnimal) boughtAnimal_ = *a.boughtAnimal;
  if (a.goingToWell) goingToWell_ = *a.goingToWell;
  if (a.reachedWell) reachedWell_ = *a.reachedWell;
  if (a.reachedCleaningArea) reachedCleaningArea_ = *a.reachedCleaningArea;
  if (a.chosenDeskNumber) chosenDeskNumber_ = *a.chosenDeskNumber;
  if (a.chosenDeskPoint) chosenDeskPoint_ = *a.chosenDeskPoint;
  if (a.reachedDesk) reachedDesk_ = *a.reachedDesk;
  if (a.deskChoiceCount) deskChoiceCount_ = *a.deskChoiceCount;
}

}  // namespace bc
