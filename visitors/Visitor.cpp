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
  const float dx = rnd.range(-6.0f, 6.0f);
  const float dz = rnd.range(-6.0f, 6.0f);
  cleaningWaitPoint = {cleaning.x + dx, cleaning.y, cleaning.z + dz};

  // Out of the vehicle visitors hurry to the gate: 3 faster than inside.
  const float r = rnd.range(-0.19f, 0.19f);
  if (nav) {
    nav->setSpeed(r + 3.5f + game().state().permanentVisitorSpeed * 0.035f + 3.0f);
    nav->setArrivalDistance(rnd.range(0.0f, 1.0f));
  }
  resetVisit();
  creationDone = true;
  if (game().state().currentAge < 4)
    destinationCodesWithAnimal = {0, 2, 2, 0};
  else
    destinationCodesWithAnimal = {0, 2, 11, 11};
}

void Visitor::onEnable() {
  // Every activation (the one right after creation included) starts a new visit.
  if (creationDone) resetVisit();
}

void Visitor::start() {
  if (!cameByBusOrShip && hatSet) {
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
  if (nav && nav->isActiveAndEnabled()) nav->planNow();
}

void Visitor::showExpression(int i, bool shown) {
  if (!expressionSigns) return;
  if (GameObject* e = expressionSigns->child(static_cast<std::size_t>(i))) e->setActive(shown);
}

// ---------------------------------------------------------------- operations

void Visitor::resetVisit() {
  boughtAnimal = nullptr;
  finishDraws = 0;
  isAngry = browseStarted = walkingToDesk = reachedDesk = false;
  deskChoiceCount = 0;
  chosenDeskNumber = 0;
  destinationsTaken = 0;
  mustChooseDesk = exitGateHandled = countedAsActive = passedStartPoint = false;
  lastDestinationCode = -1;
  debt = 0;
  goingToWell = reachedWell = engagedAtZone = browsingZone = false;
  isLeaving = goingToClinic = passedExitGate = calledToServiceSlot = false;
  wantsToQueue = inZoneQueue = false;
  // goingToCleaningArea / reachedCleaningArea stay: an object that once reached the
  // cleaning area does not go there again on later visits.
  TargetDestination = positionOf(startPoint);
  if (nav) nav->setDestination(TargetDestination);
  gameObject().setTag("Musteri");
  startTask(delayedPathRequest());
  browseReplanTimer = 3;
}

void Visitor::clearZoneFlags() {
  if (nav) nav->setEnabled(true);
  engagedAtZone = goingToClinic = browseStarted = false;
  unqueuedBrowseTimer = 0;
}

void Visitor::goToExit() {
  TargetDestination = positionOf(exitGate);
  isLeaving = true;
  unqueuedBrowseTimer = 0;
}

void Visitor::goToVehicle() {
  TargetDestination = vehicle ? vehicle->gameObject().position() : positionOf(exitGate);
  isLeaving = true;
  unqueuedBrowseTimer = 0;
}

void Visitor::goToClinic() {
  if (isLeaving) return;
  TargetDestination = positionOf(clinicArrivalPoint);
  goingToClinic = true;
  unqueuedBrowseTimer = 0;
}

void Visitor::goToCleaningArea() {
  if (isLeaving) return;
  TargetDestination = cleaningWaitPoint;
  unqueuedBrowseTimer = 0;
  goingToCleaningArea = true;
}

void Visitor::goToZone(int zone) {
  if (isLeaving || zone < 1 || zone > 8) return;
  if (zoneArrivalPoints)
    if (GameObject* p = zoneArrivalPoints->child(static_cast<std::size_t>(zone - 1))) TargetDestination = p->position();
  unqueuedBrowseTimer = 0;
}

// ---------------------------------------------------------------- choosing

bool Visitor::facilityPresent(const char* typeName) const {
  return !engine().componentsOfType(typeName).empty();
}

void Visitor::FindNewLocation() {
  if (isLeaving) return;
  clearZoneFlags();
  lastAgentDestination = Vec3{0, 0, 0};
  chooseDestination();
  game().balances().gainReputation();
}

void Visitor::chooseDestination() {
  auto& rnd = engine().random();
  const auto& open = game().shared<OpenDestinationSet>().openCodes;
  const int i = rnd.range(0, static_cast<int>(open.size()));
  const float r = rnd.range(-0.19f, 0.19f);
  if (nav) nav->setSpeed(r + 3.5f + game().state().permanentVisitorSpeed * 0.035f);
  // Without an open-destination list (no farm around it) finishing is the
  // only choice left.
  std::int32_t code = open.empty() ? 0 : open[static_cast<std::size_t>(i)];
  if (boughtAnimal) code = destinationCodesWithAnimal[static_cast<std::size_t>(rnd.range(0, 3))];

  auto goToDesk = [this] {
    mustChooseDesk = true;
    approachDesk();
  };

  switch (code) {
    case 0:
      finishDraws += 1;
      if (finishDraws > 3) {
        if (debt == 0) {
          isAngry = true;
          goToExit();
        } else {
          goToDesk();
        }
      } else if (destinationsTaken < 3 || debt == 0) {
        FindNewLocation();
      } else {
        goToDesk();
      }
      break;
    case 1:
      // The well's behaviour arrives with the side attractions; on a farm
      // without one a visitor that draws the well draws again rather than
      // walking to a spot where nothing happens.
      if (reachedWell || boughtAnimal || !facilityPresent("DilekHavuzuParasi")) {
        FindNewLocation();
        break;
      }
      TargetDestination = wellPosition;
      unqueuedBrowseTimer = 0;
      goingToWell = true;
      destinationsTaken += 1;
      lastDestinationCode = 1;
      break;
    case 2:
      // Like the well: a farm without its clinic yet sends the visitor to
      // draw again instead of to a door that never opens.
      if (lastDestinationCode == 2 || !boughtAnimal || !facilityPresent("Restoran")) {
        FindNewLocation();
        break;
      }
      goToClinic();
      destinationsTaken += 1;
      lastDestinationCode = 2;
      break;
    case 11:
      // As for the well: no cleaning area on this farm means draw again.
      if (reachedCleaningArea || !boughtAnimal || !facilityPresent("TemizlikBolumu")) {
        FindNewLocation();
        break;
      }
      goToCleaningArea();
      destinationsTaken += 1;
      lastDestinationCode = 11;
      break;
    default:
      if (code >= 3 && code <= 10) {
        if (lastDestinationCode == code || boughtAnimal) {
          FindNewLocation();
          break;
        }
        goToZone(code - 2);
        destinationsTaken += 1;
        lastDestinationCode = code;
        targetStationNumber = code - 1;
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

  if (!passedStartPoint && startPoint && within(gameObject().position(), startPoint->position(), 5)) {
    if (!countedAsActive) {
      FindNewLocation();
      auto& s = game().state();
      s.activeVisitorCount += 1;
      s.issuedTicketCount += 1;
      countedAsActive = true;
      gameObject().setTag("Musteri");
    }
    passedStartPoint = true;
  }

  if (agentMayMove()) {
    if (!(TargetDestination == lastAgentDestination) && !engagedAtZone) {
      nav->setDestination(TargetDestination);
      lastAgentDestination = TargetDestination;
      startTask(delayedPathRequest());
    }
    if (modelAnimator) {
      if (nav->velocity().length() > 0.02f) {
        modelAnimator->setBool("idle", false);
        modelAnimator->setBool("bekleme", false);
      } else if (!inZoneQueue || goingToClinic || reachedDesk) {
        modelAnimator->setBool("idle", true);
      } else if (!modelAnimator->getBool("bekleme")) {
        modelAnimator->setInteger("beklemeNo", engine().random().range(1, 4));
        modelAnimator->setBool("bekleme", true);
      }
    }
  }

  if (boughtAnimal && boughtAnimal->buyerFollowPoint != carryHand) boughtAnimal->buyerFollowPoint = carryHand;
}

// ---------------------------------------------------------------- frame step

void Visitor::update() {
  wishingWellAndCleaning();
  browse();
  leave();
  if (!gameObject().activeInHierarchy()) return;  // back in the pool
  approachDesk();
}

void Visitor::wishingWellAndCleaning() {
  const Vec3 me = gameObject().position();
  if (goingToWell && !reachedWell && within(me, wellPosition, 2)) {
    if (nav) nav->setEnabled(false);
    if (wellArrivalPoint && wellArrivalPoint->parent()) {
      Vec3 d = wellArrivalPoint->parent()->position() - me;
      d.y = 0;
      if (d.sqrLength() > 1e-6f) gameObject().setRotation(platform::Quat::lookRotation(d));
    }
    reachedWell = true;
    if (coinInHand) coinInHand->setActive(true);
    setAnimBool("dilek", true);
  }
  if (reachedWell && goingToWell) {
    wellTimer += time().deltaTime;
    if (wellTimer > 4.5f) {
      // One coin for the well: its money is counted by the well's own behaviour.
      for (platform::Component* well : engine().componentsOfType("DilekHavuzuParasi")) {
        engine().operations().invoke(well->gameObject(), "DilekHavuzuParasi::ParaAtildi", {});
        break;
      }
      if (nav) nav->setEnabled(true);
      wellTimer = 0;
      goingToWell = false;
      setAnimBool("dilek", false);
      FindNewLocation();
    }
  }

  if (goingToCleaningArea && !reachedCleaningArea && within(me, cleaningWaitPoint, 3)) {
    if (nav) nav->setEnabled(false);
    // The animal's sequence ends with our FindNewLocation(), which enables
    // the agent again.
    if (boughtAnimal) startTask(boughtAnimal->startCleaning());
    reachedCleaningArea = true;
    setAnimBool("idle", true);
  }
}

void Visitor::browse() {
  if (!browsingZone || isLeaving || calledToServiceSlot || mustChooseDesk) return;
  const float dt = time().deltaTime;
  auto& rnd = engine().random();
  browsePointTimer += dt;
  if (!engagedAtZone && !browseStarted) {
    // The first browse point comes half a second after reaching the zone.
    browsePointTimer = 11.5f;
    browseReplanTimer = 5.7f;
    browseStarted = true;
  } else if (browsePointTimer > 12) {
    engagedAtZone = true;
    if (queuedStation) {
      const platform::Vec2 e = queuedStation->strollArea;
      const float x = rnd.range(-e.x, e.x);
      const float z = rnd.range(-e.y, e.y);
      browsePoint = {browseCentre.x + x, -1.21f, browseCentre.z + z};
      browsePointTimer = 0;
    } else {
      const Vec3 me = gameObject().position();
      const float x = rnd.range(-5.0f, 5.0f);
      const float z = rnd.range(-5.0f, 5.0f);
      browsePoint = {me.x + x, -1.21f, me.z + z};
      browsePointTimer = 11.5f;
    }
    wantsToQueue = true;
  }

  browseReplanTimer += dt;
  if (browseReplanTimer > 6 && agentMayMove() && queuedStation) {
    nav->setDestination(browsePoint);
    TargetDestination = browsePoint;
    const float r = rnd.range(-0.19f, 0.19f);
    nav->setSpeed(r + 2.5f + game().state().permanentVisitorSpeed * 0.025f);
    startTask(delayedPathRequest());
    browseReplanTimer = 0;
  }

  if (!inZoneQueue) {
    unqueuedBrowseTimer += dt;
    if (unqueuedBrowseTimer > 20) {
      FindNewLocation();
      inZoneQueue = false;
    }
  }
}

void Visitor::leave() {
  if (!isLeaving || !agentMayMove()) return;
  const Vec3 me = gameObject().position();
  const Vec3 carPos = vehicle ? vehicle->gameObject().position() : me;
  if ((vehicle && within(me, carPos, 3)) || cameByBusOrShip) {
    if (cameByBusOrShip) {
      if (vehicle && within(me, carPos, 3) && !gameObject().compareTag("OtobusBekliyorum")) {
        browsePointTimer = 0;
        auto& rnd = engine().random();
        const int i = rnd.range(-2, 2);
        const int j = rnd.range(-2, 2);
        const Vec3 p{carPos.x + static_cast<float>(i), -0.61f, carPos.z + static_cast<float>(j)};
        browsePoint = p;
        TargetDestination = p;
        nav->setDestination(p);
        nav->planNow();
        gameObject().setTag("OtobusBekliyorum");
      }
    } else {
      Animal* animal = boughtAnimal.get();
      boughtAnimal = nullptr;
      vehicle->onVisitorBack(animal);
      if (visitorPool) {
        gameObject().setParent(visitorPool, false);
        gameObject().setLocalPosition({0, 0, 0});
      }
      isLeaving = false;
      gameObject().setActive(false);
      return;
    }
  }

  if (nav->velocity() == Vec3{} && !gameObject().compareTag("OtobusBekliyorum")) {
    if (passedExitGate) {
      goToVehicle();
    } else {
      goToExit();
      nav->setDestination(positionOf(exitGate));
      nav->planNow();
    }
  }

  if (exitGate && within(me, exitGate->position(), 3.5f) && !exitGateHandled) {
    if (countedAsActive) {
      game().state().activeVisitorCount -= 1;
      countedAsActive = false;
    }
    passedExitGate = true;
    goToVehicle();
    nav->setDestination(positionOf(vehicle ? &vehicle->gameObject() : nullptr));
    nav->planNow();
    exitGateHandled = true;
  }
}

// ---------------------------------------------------------------- cash desk

void Visitor::approachDesk() {
  if (mustChooseDesk) {
    if (!agentMayMove()) return;
    deskChoiceCount += 1;
    nav->setArrivalDistance(0);
    CashDeskManager::chooseShortestQueueDesk(game());
    const auto& desks = game().shared<CashDeskManagerShared>();
    if (!desks.pickedDeskPoint) {
      // A farm without a desk cannot take the bill: go home instead of
      // standing in the farm for ever.
      mustChooseDesk = false;
      goToExit();
      return;
    }
    chosenDeskNumber = desks.pickedDeskNumber;
    chosenDeskPoint = desks.pickedDeskPoint.get();
    browsingZone = false;
    nav->setDestination(chosenDeskPoint->position());
    TargetDestination = chosenDeskPoint->position();
    mustChooseDesk = false;
    walkingToDesk = true;
  }
  if (walkingToDesk && chosenDeskPoint && within(gameObject().position(), chosenDeskPoint->position(), 10)) {
    walkingToDesk = false;
    reachedDesk = true;
  }
}

}  // namespace bc
