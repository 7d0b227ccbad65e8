/*
 * Leads a new player through a fixed chain of eleven steps, from the first guide text to the
 * farm's upgrade. Button operations and the panel and purchase events call the step handlers;
 * advance lets a handler act only in its turn, after which it switches pointers, locks, guide
 * texts or the camera stage. update steers the camera and publishes which widget to press next,
 * and finish frees the locks and destroys the object.
 */
#include "ui/FirstPlayTutorial.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "core/TutorialLocks.h"
#include "platform/SaveStore.h"
#include "ui/CameraHandler.h"

namespace bc {

namespace {
void show(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
void click(Game& g) {
  if (SoundManager* s = g.sound()) s->EffectSound(SoundManager::clickClip);
}
}  // namespace

// The number that begins each name is the one its handler passes to advance, so a press that comes
// out of turn is dropped.
void FirstPlayTutorial::registerOperations(platform::OperationRegistry& ops) {
  ops.add<FirstPlayTutorial>("1_BolgeAnlatimKapandi", &FirstPlayTutorial::zonesExplained);
  ops.add<FirstPlayTutorial>("2_MerkezBinaClicked", &FirstPlayTutorial::centralTapped);
  ops.add<FirstPlayTutorial>("3_MerkezBinadanilkBolgeAlindi", &FirstPlayTutorial::firstZoneBought);
  ops.add<FirstPlayTutorial>("4_MerkezBinaKapatbasildi", &FirstPlayTutorial::stationListClosed);
  ops.add<FirstPlayTutorial>("5_MusteriGeldiKapandi", &FirstPlayTutorial::visitorsExplained);
  ops.add<FirstPlayTutorial>("6_TarlaYazisiKapandi", &FirstPlayTutorial::fieldExplained);
  ops.add<FirstPlayTutorial>("7_TarlaTiklandi", &FirstPlayTutorial::fieldTapped);
  ops.add<FirstPlayTutorial>("8_TarlaKapasiteYukseldi", &FirstPlayTutorial::capacityRaised);
  ops.add<FirstPlayTutorial>("9_TarlaSayfasiKapat", &FirstPlayTutorial::farmPanelClosed);
  ops.add<FirstPlayTutorial>("10_CiftlikYazisiKapat", &FirstPlayTutorial::farmExplained);
  ops.add<FirstPlayTutorial>("11_SonAnlatim", &FirstPlayTutorial::lastWords);
}

bool FirstPlayTutorial::due(Game& game) {
  const GameState& s = game.state();
  return game.save().loadInt(keys::tutorialDone) == 0 && s.guideDone == 0 && s.openedStationCount == 0;
}

void FirstPlayTutorial::start() {
  Game& g = game();
  if (!due(g)) {
    // A farm with a zone bought, or a save that finished the tutorial (a
    // restart in the middle of it counts as finished once a zone is bought).
    g.shared<TutorialLocks>().setAll(false);
    // The object goes before any subscription is made, so a finished tutorial reacts to no event.
    g.destroy(&gameObject());
    return;
  }
  // These events and the registered operations can report the same action twice; the first call
  // moves the step and the second finds it already taken.
  opened_ = g.events().subscribe<PanelOpened>([this](const PanelOpened& e) {
    if (e.name == kBuyList) centralTapped();
    if (e.name == kFarmPanel) fieldTapped();
  });
  closed_ = g.events().subscribe<PanelClosed>([this](const PanelClosed& e) {
    if (e.name == kBuyList) stationListClosed();
    if (e.name == kFarmPanel) farmPanelClosed();
  });
  bought_ = g.events().subscribe<PurchaseMade>([this](const PurchaseMade& e) {
    if (e.what == Purchase::Station) firstZoneBought();
    if (e.what == Purchase::FarmWarehouse) capacityRaised();
  });
  show(topBar, false);
  show(bottomBar, false);
  // Everything starts locked, and the handlers lift one lock at a time: centralBuilding from step
  // 1 until step 3, field from step 6 until step 8.
  g.shared<TutorialLocks>().setAll(true);
  g.shared<TutorialLocks>().running = true;
  // The close buttons stay hidden until the purchase is made, because closing a panel earlier
  // would not count as a step and would leave the player without the next hint.
  show(buyCloseButton, false);
  show(farmCloseButton, false);
  showGuide(0);
  if (SoundManager* s = g.sound()) s->EffectSound(SoundManager::clapClip);
}

// Accepts only the direct successor: at step 2, advance(3) moves on and returns true, while a
// second advance(3) finds step 3 and returns false.
bool FirstPlayTutorial::advance(int to) {
  if (step != to - 1) return false;
  step = to;
  return true;
}

void FirstPlayTutorial::showGuide(int text) {
  // Selects one text by its index and hides the others, so moving from one guide page to the next
  // needs no hideGuide in between.
  for (std::size_t i = 0; i < guideTexts.size(); ++i) show(guideTexts[i], static_cast<int>(i) == text);
  if (!guideOpen_) {
    // Opened by the owner like any panel: while it is up the farm refuses
    // taps. The steps that show it follow a panel's closing, so none is open.
    guideOpen_ = game().panels().open(guideArea);
    // When the panel is refused the guide area is left alone, and guideOpen_ stays false so that a
    // later call asks again.
    if (!guideOpen_) return;
  }
  show(guideArea, true);
}

void FirstPlayTutorial::hideGuide() {
  for (platform::GameObject* t : guideTexts) show(t, false);
  show(guideArea, false);
  // Closes the panel only if showGuide obtained it, which keeps the opening and closing paired.
  if (guideOpen_) game().panels().close(guideArea);
  guideOpen_ = false;
}

void FirstPlayTutorial::zonesExplained() {
  if (!advance(1)) return;
  hideGuide();
  show(centralPointer, true);
  game().shared<TutorialLocks>().centralBuilding = false;
  click(game());
}

void FirstPlayTutorial::centralTapped() {
  if (!advance(2)) return;
  show(centralPointer, false);
  show(buyHand, true);
  click(game());
}

void FirstPlayTutorial::firstZoneBought() {
  if (!advance(3)) return;
  show(buyHand, false);
  show(buyCloseHand, true);
  // Locked again once the zone is bought, so the player cannot return to this building during the
  // following steps.
  game().shared<TutorialLocks>().centralBuilding = true;
  show(buyCloseButton, true);
  click(game());
}

void FirstPlayTutorial::stationListClosed() {
  if (!advance(4)) return;
  show(buyCloseHand, false);
  // update uses this number to choose the camera point and its speed.
  cameraStage = 1;
  showGuide(1);
  click(game());
}

void FirstPlayTutorial::visitorsExplained() {
  if (!advance(5)) return;
  showGuide(2);
  cameraStage = 2;
  click(game());
}

void FirstPlayTutorial::fieldExplained() {
  if (!advance(6)) return;
  hideGuide();
  show(fieldPointer, true);
  game().shared<TutorialLocks>().field = false;
  click(game());
}

void FirstPlayTutorial::fieldTapped() {
  if (!advance(7)) return;
  show(fieldPointer, false);
  show(capacityHand, true);
  click(game());
}

void FirstPlayTutorial::capacityRaised() {
  if (!advance(8)) return;
  show(capacityHand, false);
  show(farmCloseHand, true);
  // The field follows the same pattern as the central building: open for its own steps, then
  // locked until finish.
  game().shared<TutorialLocks>().field = true;
  show(farmCloseButton, true);
  click(game());
}

void FirstPlayTutorial::farmPanelClosed() {
  if (!advance(9)) return;
  show(farmCloseHand, false);
  cameraStage = 3;
  showGuide(3);
  click(game());
}

void FirstPlayTutorial::farmExplained() {
  if (!advance(10)) return;
  showGuide(4);
  click(game());
}

void FirstPlayTutorial::lastWords() {
  if (!advance(11)) return;
  Game& g = game();
  hideGuide();
  // Either this flag or guideDone makes due false, so the tutorial counts as done even before
  // finish has run.
  g.save().saveInt(keys::tutorialDone, 1);
  g.state().guideDone = 1;
  show(topBar, true);
  show(bottomBar, true);
  for (platform::GameObject* h : endHands) show(h, true);
  click(g);
  startTask(finish());
}

// Runs over several frames after the last step. The locks hold for another 0.3 seconds, and the
// object is destroyed last because the code before it still uses it.
platform::Task FirstPlayTutorial::finish() {
  co_await platform::wait(0.3f);
  Game& g = game();
  TutorialLocks& locks = g.shared<TutorialLocks>();
  locks.setAll(false);
  // Cleared here because update stops writing the path once step reaches kSteps.
  locks.pointedAt.clear();
  locks.running = false;
  if (CameraHandler* cam = CameraHandler::of(g)) {
    // The camera stays where the last stage took it.
    cam->tapsBlocked = false;
    // Without this, the handler's return step, which guideDone now allows, could pull the camera
    // up to an older saved view.
    cam->targetPosition = cam->savedPosition = cam->gameObject().position();
  }
  co_await platform::wait(0.1f);
  g.destroy(&gameObject());
}

// Finds the widget whose press completes the next step: a child of the guide text for the reading
// steps, or the parent of the visible pointer for the others. It gives null while that pointer is
// hidden or unset.
platform::GameObject* FirstPlayTutorial::target() const {
  auto shown = [](platform::GameObject* o) { return o && o->activeInHierarchy() ? o : nullptr; };
  switch (step) {
    case 0: return guideTexts[0] ? guideTexts[0]->findChild("Tamam") : nullptr;
    case 1: return shown(centralPointer) ? centralPointer->parent() : nullptr;
    case 2: return shown(buyHand) ? buyHand->parent() : nullptr;
    case 3: return shown(buyCloseHand) ? buyCloseHand->parent() : nullptr;
    case 4: return guideTexts[1] ? guideTexts[1]->findChild("Tamam") : nullptr;
    case 5: return guideTexts[2] ? guideTexts[2]->findChild("Tamam") : nullptr;
    case 6: return shown(fieldPointer) ? fieldPointer->parent() : nullptr;
    case 7: return shown(capacityHand) ? capacityHand->parent() : nullptr;
    case 8: return shown(farmCloseHand) ? farmCloseHand->parent() : nullptr;
    case 9: return guideTexts[3] ? guideTexts[3]->findChild("Tamam") : nullptr;
    case 10: return guideTexts[4] ? guideTexts[4]->findChild("Tamam") : nullptr;
    default: return nullptr;
  }
}

// Runs in two parts: the path of the awaited widget is refreshed even without a camera handler,
// while the camera part needs one and stops after the last step.
void FirstPlayTutorial::update() {
  Game& g = game();
  if (step < kSteps) {
    const platform::GameObject* pointed = target();
    // An empty path means that there is nothing to press at the moment.
    g.shared<TutorialLocks>().pointedAt = pointed ? pointed->path() : std::string();
  }
  CameraHandler* cam = CameraHandler::of(g);
  if (!cam || step >= kSteps) return;
  // The farm's buildings ask for a settled camera; the tutorial's camera is
  // always settled.
  cam->tapReadyTimer = 2;
  // The camera holds still under the station list and the farm panel (the
  // handler flies to them); the guide's own panel does not stop it.
  const bool otherPanel = g.panels().anyOpen() && !guideOpen_;
  if (otherPanel || cam->zoneFocused) return;
  // Keeps the stage a valid index for the rates and camera points.
  const int stage = std::clamp(cameraStage, 0, 3);
  const float t = std::min(1.0f, kCameraRates[stage] * time().deltaTime);
  platform::GameObject& c = cam->gameObject();
  const platform::Vec3 pos = platform::Vec3::lerp(c.position(), cameraPoints[static_cast<std::size_t>(stage)], t);
  c.setPosition(pos);
  // The saved view moves along with the camera, so the handler is left with no older place to go
  // back to.
  cam->targetPosition = cam->savedPosition = pos;
}

}  // namespace bc
