#include "facilities/VetTreatmentFloor.h"

#include "core/GameEvents.h"
#include "core/SaveKeys.h"
#include "facilities/VetClinic.h"
#include "platform/SaveStore.h"
#include "platform/ui/Slider.h"
#include "stations/Animal.h"
#include "stations/AnimalStation.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {

bool within(Vec3 a, Vec3 b, float d) { return Vec3::distance(a, b) < d; }

// Turns about the vertical axis only, so a vet never leans over.
void face(GameObject* who, Vec3 target) {
  if (!who) return;
  Vec3 d = target - who->position();
  d.y = 0;
  if (d.sqrLength() > 1e-6f) who->setRotation(platform::Quat::lookRotation(d));
}

void walkTo(platform::NavAgent* nav, Vec3 p) {
  // Planning a path every frame for the same point would cost a search per
  // frame per vet; a new point is planned once.
  if (nav && (!nav->hasDestination() || !(nav->destination() == p))) nav->setDestination(p);
}

platform::Slider* sliderOf(GameObject* bar) { return bar ? bar->getComponent<platform::Slider>() : nullptr; }

}  // namespace

bool VetTreatmentFloor::tableTaken(std::size_t k) const { return game().shared<VetClinicShared>().tableTaken[k]; }

void VetTreatmentFloor::setTaken(std::size_t k, bool taken) { game().shared<VetClinicShared>().tableTaken[k] = taken; }

std::int32_t VetTreatmentFloor::queueLength() const { return game().shared<VetClinicShared>().queueLength; }

void VetTreatmentFloor::refillQueuePlaces() {
  queuePlaces.clear();
  if (!queuePlacesParent) return;
  const std::int32_t n = clinic ? clinic->queueCapacity() : 1;
  for (std::size_t i = 0; i < queuePlacesParent->childCount() && static_cast<std::int32_t>(i) < n; ++i)
    queuePlaces.push_back(queuePlacesParent->child(i));
}

void VetTreatmentFloor::start() {
  if (!clinic)
    if (GameObject* p = gameObject().parent()) clinic = p->getComponent<VetClinic>();
  auto& sh = game().shared<VetClinicShared>();
  sh.tableTaken = {};
  sh.queueLength = 0;
  refillQueuePlaces();
  for (Table& t : tables) {
    if (t.progressBar) t.progressBar->setActive(false);
    if (t.vetAnimator) t.vetAnimator->setBool("otur", true);
  }
}

void VetTreatmentFloor::update() {
  const float dt = time().deltaTime;
  dropGoneVisitors();
  watchQueueHead(dt);
  for (std::size_t k = 0; k < kTables; ++k) stepTable(k, dt);
  watchQueueHead(dt);
  sinceAdmission += dt;
  if (sinceAdmission > kAdmissionPause) admit();
}

void VetTreatmentFloor::admit() {
  if (!clinic) return;
  auto& sh = game().shared<VetClinicShared>();
  const Vec3 here = gameObject().position();
  float bound = kAdmissionBound;
  // A copy: admitting re-tags visitors, which changes the tag's listing.
  const std::vector<GameObject*> free = engine().findWithTag("Musteri");
  for (GameObject* o : free) {
    const float d2 = (o->position() - here).sqrLength();
    if (!(d2 < bound)) continue;
    bound = d2;
    auto* v = o->getComponent<Visitor>();
    if (!v || !v->goingToClinic()) continue;
    // Still on its way in: neither admitted nor turned away yet, or every
    // visitor would be sent off while the queue has room.
    if (!arrivalPoint || !within(o->position(), arrivalPoint->position(), kArrivalReach)) continue;
    if (sh.queueLength < sh.queueCapacity) {
      const auto place = static_cast<std::size_t>(sh.queueLength);
      queue.push_back(v);
      v->joinClinicQueue(place < queuePlaces.size() ? queuePlaces[place]->position() : here);
      sh.queueLength += 1;
      sinceAdmission = 0;
    } else {
      game().events().publish(ClinicTurnedVisitorAway{});
      v->turnAwayFromClinic();
    }
  }
}

// A queued visitor that no longer exists gives its place up.
void VetTreatmentFloor::dropGoneVisitors() {
  const std::size_t before = queue.size();
  std::erase_if(queue, [](const platform::Ref<Visitor>& v) { return v == nullptr; });
  const auto gone = static_cast<std::int32_t>(before - queue.size());
  if (gone == 0) return;
  game().shared<VetClinicShared>().queueLength -= gone;
  shiftQueue();
}

void VetTreatmentFloor::watchQueueHead(float dt) {
  if (queue.empty() || queuePlaces.empty()) return;
  Visitor* head = queue.front().get();
  if (!head) return;
  const Vec3 place0 = queuePlaces[0]->position();
  if (within(head->gameObject().position(), place0, kHeadReach)) return;
  headTimer += dt;
  if (headTimer > kHeadRecall) head->walkToClinicSpot(place0);
}

void VetTreatmentFloor::shiftQueue() {
  for (std::size_t i = 0; i < queue.size() && i < queuePlaces.size(); ++i) {
    if (Visitor* v = queue[i].get()) v->moveUpClinicQueue(queuePlaces[i]->position());
    headTimer = 0;
  }
}

void VetTreatmentFloor::stepTable(std::size_t k, float dt) {
  Table& t = tables[k];
  if (!t.table) return;
  GameObject* vet = t.vet;

  // Back at its seat after a treatment.
  if (!t.visitorWaiting && t.vetWalking && vet && t.vetSeat &&
      within(vet->position(), t.vetSeat->position(), kVetSeatReach)) {
    t.vetWalking = false;
    if (t.vetAnimator) {
      t.vetAnimator->setBool("yuru", false);
      t.vetAnimator->setBool("otur", true);
    }
    face(vet, t.table->position());
  }

  // Seating the head of the queue at the lowest free table that has a vet.
  if (!tableTaken(k) && !queue.empty() && clinic && clinic->vetCount > static_cast<std::int32_t>(k) &&
      t.table->childCount() == kTableChildren && !queuePlaces.empty()) {
    bool lowerTaken = true;
    for (std::size_t j = 0; j < k; ++j) lowerTaken = lowerTaken && tableTaken(j);
    Visitor* head = queue.front().get();
    if (lowerTaken && head && within(head->gameObject().position(), queuePlaces[0]->position(), kSeatReach)) {
      setTaken(k, true);
      t.visitor = head;
      queue.erase(queue.begin());
      game().shared<VetClinicShared>().queueLength -= 1;
      if (head->nav) head->nav->setAutoReplan(true, head->nav->replanInterval());
      head->sitAtClinicTable(*t.table);
    }
  }

  // The visitor is at the table: its vet comes over and starts once there.
  Visitor* seated = t.visitor.get();
  if (seated && tableTaken(k) && !t.treatmentStarted &&
      within(seated->gameObject().position(), t.table->position(), kTableReach)) {
    if (t.vetWorkPoint) walkTo(t.vetNav, t.vetWorkPoint->position());
    if (t.vetAnimator) {
      t.vetAnimator->setBool("yuru", true);
      t.vetAnimator->setBool("otur", false);
    }
    t.visitorWaiting = true;
    t.vetWalking = true;
    if (vet && t.vetWorkPoint && within(vet->position(), t.vetWorkPoint->position(), kTableReach)) {
      t.treatmentStarted = true;
      startTask(treat(k));
    }
  }

  if (tableTaken(k) && t.progressBar && t.progressBar->activeSelf())
    if (auto* s = sliderOf(t.progressBar)) s->setValue(s->value() + dt);
}

// Each table's sequence touches only its own table, vet and visitor; the
// visitor and its animal are looked up again after every wait.
platform::Task VetTreatmentFloor::treat(std::size_t k) {
  Table& t = tables[k];
  const platform::Ref<Visitor> who = t.visitor;
  Visitor* v = who.get();
  platform::Ref<Animal> animal = v ? v->boughtAnimal() : nullptr;
  std::int32_t stationNumber = 0;
  if (Animal* a = animal.get())
    if (a->station) stationNumber = a->station->stationNumber;

  shiftQueue();
  if (v && v->nav) v->nav->setAutoReplan(false, v->nav->replanInterval());
  lastTreatmentSeconds = clinic ? clinic->treatmentSeconds() : 0;
  ++treatmentsStarted;
  if (t.progressBar) t.progressBar->setActive(true);
  if (auto* s = sliderOf(t.progressBar)) {
    s->maxValue = lastTreatmentSeconds;
    s->setValueWithoutNotify(0);
  }
  if (Animal* a = animal.get()) {
    a->startVetVisit();
    // Off the walk mesh while it lies on the table: the crowd would pull it
    // back to the floor.
    if (a->nav) a->nav->setEnabled(false);
    a->gameObject().setParent(t.animalBed, false);
    a->gameObject().setLocalPosition({0, 0, 0});
    a->gameObject().setLocalRotation({});
  }
  if (t.vetAnimator) {
    t.vetAnimator->setBool("bakin", true);
    t.vetAnimator->setBool("yuru", false);
  }
  t.vetWalking = false;
  if (t.vetNav) t.vetNav->setMayMove(false);
  if (t.animalBed) face(t.vet, t.animalBed->position());
  co_await platform::wait(lastTreatmentSeconds);

  t.visitorWaiting = false;
  if (t.vetNav) t.vetNav->setMayMove(true);
  if (t.vetSeat) walkTo(t.vetNav, t.vetSeat->position());
  if (t.vetAnimator) {
    t.vetAnimator->setBool("bakin", false);
    t.vetAnimator->setBool("yuru", true);
  }
  t.vetWalking = true;
  if ((v = who.get())) v->leaveClinicTable();
  if (t.progressBar) t.progressBar->setActive(false);
  if (Animal* a = animal.get()) {
    a->sinceLastDestination = -3;
    a->gameObject().setParent(nullptr, true);
    if (t.animalExit) a->gameObject().setPosition(t.animalExit->position());
    a->gameObject().setRotation({});
    if (a->nav) {
      a->nav->setEnabled(true);  // joins the mesh where it was put down
      a->nav->setMayMove(true);
    }
  }
  co_await platform::wait(0.2f);

  if (Animal* a = animal.get()) a->atVet = false;
  if ((v = who.get())) v->gameObject().setTag("Musteri");
  if (clinic) clinic->earnTreatment(stationNumber);
  if (t.cashEffect) t.cashEffect->play();
  if ((v = who.get()) && v->nav) v->nav->setAutoReplan(true, v->nav->replanInterval());
  co_await platform::wait(0.3f);

  // The bill is the one it came with: the treatment was paid by the clinic.
  if ((v = who.get())) v->goToDeskAfterClinic();
  auto& s = game().state();
  s.clinicTreatmentsSold += 1;
  game().save().saveInt(keys::clinicTreatmentsSold, s.clinicTreatmentsSold);
  co_await platform::wait(0.2f);

  t.visitor = nullptr;
  co_await platform::wait(0.1f);
  releaseTable(k);
}

void VetTreatmentFloor::releaseTable(std::size_t k) {
  setTaken(k, false);
  tables[k].treatmentStarted = false;
}

}  // namespace bc
