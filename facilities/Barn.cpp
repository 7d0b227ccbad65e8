/*
 * Runs the barn during play: it loads the saved farm into the shared record, opens the hired crews
 * and fields from those counts, and shows the stock. A tap waits briefly, checks that nothing else
 * has the screen, and sends one idle carrier to the bought station with the least food. The shared
 * record is the meeting point with the rest of the farm, so the counts must be loaded before
 * anything is opened from them.
 */
#include "facilities/Barn.h"

#include "core/OneOffGuideFlags.h"
#include "core/TutorialLocks.h"

#include <algorithm>
#include <string>

#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "facilities/FeedCarrier.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalStation.h"
#include "ui/CameraHandler.h"
#include "core/SoundManager.h"

namespace bc {

using platform::GameObject;

namespace {

// The station on a zone point or below it.
AnimalStation* stationOn(GameObject* o) { return o->getComponentInChildren<AnimalStation>(true); }

// Switches children on but never off, so a lower count does not close what is already open. The
// count is clamped: 25 with 20 children opens 20, and a negative one opens none.
void activateFirst(GameObject* parent, std::int32_t n) {
  if (!parent) return;
  const auto count = static_cast<std::int32_t>(parent->childCount());
  const std::int32_t open = std::clamp(n, 0, count);
  for (std::int32_t i = 0; i < open; ++i) parent->child(static_cast<std::size_t>(i))->setActive(true);
}

}  // namespace

// The permanent bonus is a percentage of the base: 60 seconds with a bonus of 20 and a boost of 2
// gives (60 - 12) / 2 = 24. A boost below 1 counts as 1, which also rules out dividing by zero.
float Barn::growSeconds() const {
  const auto& s = game().state();
  const float m = baseGrowSeconds;
  // The speed boost divides the whole growing time, as it does every other
  // time on the farm; dividing only the permanent bonus by it would make a
  // boosted field grow slower than an unboosted one.
  const float t = (m - (m / 100.0f) * s.permanentSpeed) / static_cast<float>(std::max(s.speedBoost, 1));
  // Keeps the time positive even when the bonus reaches 100 percent or more.
  return std::clamp(t, 1.0f, 90.0f);
}

void Barn::loadFarmValues() {
  auto& save = game().save();
  auto& sh = shared();
  sh.baleCapacity = SavedCount::loadOr(game(), keys::baleCapacity, 100, 0, SavedCount::kMaxTotal);
  baseGrowSeconds = save.exists(keys::baseGrowSeconds) ? save.loadFloat(keys::baseGrowSeconds) : 60.0f;
  // The bonus is added to the freshly read value, so loading again does not stack it: a stored 15
  // gives 25 each time.
  sh.balesPerTrip = SavedCount::loadOr(game(), keys::balesPerTrip, kPerTripBonus, 0, SavedCount::kMaxLevel) + kPerTripBonus;
  sh.carrierCount = SavedCount::loadOr(game(), keys::carrierCount, 1, 0, SavedCount::kMaxLevel);
  sh.farmerCount = SavedCount::loadOr(game(), keys::farmerCount, 1, 0, SavedCount::kMaxLevel);
  sh.openFieldCount = SavedCount::loadOr(game(), keys::fieldCount, 3, 0, SavedCount::kMaxLevel);
}

void Barn::collectStations() {
  stations.clear();
  if (GameObject* zones = game().find("BolgelerTransform"))
    for (GameObject* ch : zones->children())
      if (AnimalStation* s = stationOn(ch)) stations.push_back(s);
  // The scene-wide search is a fallback; one station found under the zone points is enough to skip
  // it.
  if (!stations.empty()) return;
  for (auto* c : game().componentsOfType(AnimalStation::kTypeName, false))
    stations.push_back(static_cast<AnimalStation*>(c));
  // Stations under different parents can share a sibling index; the stable sort keeps those in the
  // order they were found.
  std::stable_sort(stations.begin(), stations.end(), [](const AnimalStation* a, const AnimalStation* b) {
    return a->gameObject().siblingIndex() < b->gameObject().siblingIndex();
  });
}

void Barn::start() {
  auto& sh = shared();
  loadFarmValues();
  sh.currentBarn = this;
  // The hint and the icon are picked by child position, so reordering these objects in the scene
  // would pick others.
  sh.tapHint = gameObject().child(5);
  if (GameObject* canvas = game().find("UcuncuCanvas"))
    if (GameObject* first = canvas->child(0)) sh.barnIcon = first->child(1);
  collectStations();
  feedCarriers.clear();
  // Lists hired and unhired carriers alike, up to 20; sendIdleCarrier sorts them out by isBought.
  // The barn pointer is set before openCarriers switches any of them on.
  if (carriersRoot)
    for (std::size_t i = 0; i < std::min(carriersRoot->childCount(), kCrewSize); ++i)
      if (auto* t = carriersRoot->child(i)->getComponent<FeedCarrier>()) {
        t->barn = this;
        feedCarriers.push_back(t);
      }
  openFarmers();
  openCarriers();
  openFields();
  // The stock is not saved, so a farm starts with a quarter of its capacity, rounded down: 103
  // gives 25.
  sh.balesInStock = sh.baleCapacity / 4;
  showBalePiles();
  refreshStockText();
}

// Polling covers stock changes made through the shared record. The piles are not polled, so code
// that changes the stock must call showBalePiles itself.
void Barn::update() { refreshStockText(); }

// Skips stations that are not bought, already have a carrier or are full, and returns null when
// none is left. On equal food the earlier station wins.
AnimalStation* Barn::hungriestStation() {
  if (stations.empty()) collectStations();
  AnimalStation* best = nullptr;
  for (AnimalStation* s : stations) {
    if (!s->isBought || s->carrierAssigned || s->foodStock >= s->foodCapacity) continue;
    if (!best || s->foodStock < best->foodStock) best = s;
  }
  return best;
}

// Sends at most one carrier per call, the first idle one in list order.
void Barn::sendIdleCarrier() {
  auto& sh = shared();
  // A carrier sent with nothing to load would never drop anything and would
  // keep its station reserved for good.
  if (sh.balesInStock <= 0) return;
  for (FeedCarrier* t : feedCarriers) {
    if (!t->isBought || t->onTrip) continue;
    AnimalStation* st = hungriestStation();
    // The other carriers would find no station either, so the search ends here.
    if (!st) return;
    t->targetStation = st;
    t->walkTo(FeedCarrier::dropSpot(*st));
    st->foodOnTheWay = true;
    if (st->foodOnTheWaySign) st->foodOnTheWaySign->setActive(true);
    if (st->noFoodSign) st->noFoodSign->setActive(false);
    // Reserves the station, so the next call picks another one.
    st->carrierAssigned = true;
    t->onTrip = true;
    t->loadBales();
    return;
  }
}

// With no bales a tap could send nobody, so no prompt appears.
void Barn::promptBarnTap(Game& game) {
  auto& sh = game.shared<BarnShared>();
  if (sh.balesInStock <= 0) return;
  if (sh.tapHint) sh.tapHint->setActive(true);
  if (sh.barnIcon) sh.barnIcon->setActive(true);
}

void Barn::openFarmers() { activateFirst(farmersRoot, shared().farmerCount); }
void Barn::openCarriers() { activateFirst(carriersRoot, shared().carrierCount); }
void Barn::openFields() { activateFirst(fieldsRoot, shared().openFieldCount); }

void Barn::showBalePiles() {
  if (!balePilesRoot) return;
  // One pile stands for ten bales: 37 shows 3, fewer than 10 shows none, and 900 or more shows all
  // 90. Unlike activateFirst, this also hides piles.
  const std::size_t shown = static_cast<std::size_t>(std::clamp(shared().balesInStock / 10, 0, 90));
  for (std::size_t i = 0; i < std::min(balePilesRoot->childCount(), kPileCount); ++i)
    balePilesRoot->child(i)->setActive(i < shown);
}

void Barn::refreshStockText() {
  if (stockText) stockText->text = std::to_string(shared().balesInStock);
}

void Barn::onTap() { startTask(tapSequence()); }

platform::Task Barn::tapSequence() {
  // The camera holds still while the tap is looked at; if the tap is refused
  // it lets go by its own timer.
  if (CameraHandler* cam = CameraHandler::of(game())) {
    cam->tapsBlocked = true;
    cam->releaseTimer = 1;
  }
  co_await platform::wait(0.05f);
  auto& sh = shared();
  // Looked up again, as the handler may have changed during the wait. The conditions below are
  // also read after it, so a panel opened meanwhile still refuses the tap.
  CameraHandler* cam = CameraHandler::of(game());
  if (game().state().panelOpen || (cam && cam->zoneFocused) || game().shared<TutorialLocks>().farmHut) co_return;
  if (sh.balesInStock > 0) {
    // The animation and sound follow even when no carrier was free to go.
    sendIdleCarrier();
    if (barnAnimator) barnAnimator->play("Base Layer.AnimKulubeTarla");
    if (sh.tapHint) sh.tapHint->setActive(false);
    game().shared<OneOffGuideFlags>().feedDue = 1;
    if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::fanfareClip);
  }
  if (cam) cam->tapsBlocked = false;
}

void Barn::flyCameraToBarn() { startTask(flyCameraToBarnSequence()); }

// Does nothing while taps are blocked. The target's own height is ignored: the handler flies at
// its saved height, and without a handler the main camera jumps there at its current one.
platform::Task Barn::flyCameraToBarnSequence() {
  CameraHandler* cam = CameraHandler::of(game());
  if (cam && cam->tapsBlocked) co_return;
  if (panelCameraPoint) {
    const platform::Vec3 p = panelCameraPoint->position();
    if (cam) {
      // Over the barn at the height the camera keeps.
      cam->flyTo({p.x, cam->savedPosition.y, p.z});
    } else if (platform::Camera* c = game().mainCamera()) {
      c->gameObject().setPosition({p.x, c->gameObject().position().y, p.z});
    }
  }
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::bubbleClip);
  // Must stay paired with releaseTaps, so no early return belongs between the two.
  game().panels().holdTaps();
  co_await platform::wait(0.2f);
  game().panels().releaseTaps();
}

}  // namespace bc
