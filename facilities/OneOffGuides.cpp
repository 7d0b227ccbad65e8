#include "facilities/OneOffGuides.h"

#include <algorithm>

#include "core/OneOffGuideFlags.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "facilities/Barn.h"
#include "facilities/FeedCarrier.h"
#include "facilities/MineEntrance.h"
#include "platform/SaveStore.h"
#include "stations/AnimalStation.h"
#include "ui/CameraHandler.h"

namespace bc {

namespace {
void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}
bool shown(const platform::GameObject* o) { return o && o->activeSelf(); }
void click(Game& g) {
  if (SoundManager* s = g.sound()) s->EffectSound(SoundManager::clickClip);
}
}  // namespace

void OneOffGuides::registerOperations(platform::OperationRegistry& ops) {
  ops.add<OneOffGuides>("YemGuideGosterildi", &OneOffGuides::feedingRead);
  ops.add<OneOffGuides>("MadenilkYaziTamamlandi", &OneOffGuides::mineRead);
  ops.add<OneOffGuides>("MadenKullanildi", &OneOffGuides::afterDigRead);
  ops.add<OneOffGuides>("TasKullanildi", &OneOffGuides::afterStoneRead);
}

bool OneOffGuides::due(Game& game) { return !game.save().exists(keys::feedGuideConfirmed); }

void OneOffGuides::start() {
  if (!due(game())) {
    if (guidePanel) game().destroy(guidePanel);
    game().destroy(&gameObject());
  }
}

bool OneOffGuides::otherPanelOpen() { return game().panels().anyOpen() && !guideOpen_; }

void OneOffGuides::openGuide(int text) {
  for (int i = 0; i < kTexts; ++i) show(texts[static_cast<std::size_t>(i)], i == text);
  if (!guideOpen_) {
    // Opened by the owner like any panel: the farm waits for the text.
    guideOpen_ = game().panels().open(guidePanel);
    if (!guideOpen_) return;
  }
  show(guidePanel, true);
}

void OneOffGuides::closeGuide() {
  for (platform::GameObject* t : texts) show(t, false);
  show(guidePanel, false);
  if (guideOpen_) game().panels().close(guidePanel);
  guideOpen_ = false;
}

void OneOffGuides::cameraOn(bool on) {
  if (CameraHandler* cam = CameraHandler::of(game())) {
    if (cam->enabled() != on) cam->setEnabled(on);
    // The handler takes over from where the guide left the camera.
    if (on) cam->targetPosition = cam->savedPosition = cam->gameObject().position();
  }
}

bool OneOffGuides::flyToward(platform::Vec3 point) {
  CameraHandler* cam = CameraHandler::of(game());
  platform::GameObject* c = cam ? &cam->gameObject() : nullptr;
  if (!c) return true;
  const float t = std::min(1.0f, kCameraRate * time().deltaTime);
  const platform::Vec3 pos = platform::Vec3::lerp(c->position(), point, t);
  c->setPosition(pos);
  cam->targetPosition = cam->savedPosition = pos;
  return (pos - point).length() < kArrived;
}

platform::GameObject* OneOffGuides::carrier() const {
  if (!barn) return nullptr;
  // The one on its way, else the first hired.
  for (FeedCarrier* t : barn->feedCarriers)
    if (t->onTrip) return &t->gameObject();
  for (FeedCarrier* t : barn->feedCarriers)
    if (t->isBought) return &t->gameObject();
  return nullptr;
}

platform::GameObject* OneOffGuides::chooseCowArea() const {
  if (!barn) return nullptr;
  // The cow pen when it is bought; the gem works on any pen, so a farm
  // without one bought is shown its first pen.
  if (cowStation < barn->stations.size() && barn->stations[cowStation]->isBought)
    return &barn->stations[cowStation]->gameObject();
  for (AnimalStation* st : barn->stations)
    if (st->isBought) return &st->gameObject();
  return nullptr;
}

void OneOffGuides::showStoneHand(int shownHand) {
  for (std::size_t i = 0; i < stoneHands.size(); ++i) show(stoneHands[i], static_cast<int>(i) == shownHand);
}

void OneOffGuides::update() {
  Game& g = game();
  OneOffGuideFlags& flags = g.shared<OneOffGuideFlags>();
  CameraHandler* cam = CameraHandler::of(g);

  // 1. Feeding: the barn sent its first goods.
  if (flags.feedDue == 1 && !feedingConfirmed && !mineFlight_ && !cowFlight_) {
    if (guideOpen_ || !otherPanelOpen()) {
      cameraOn(false);
      openGuide(Feeding);
      if (platform::GameObject* c = carrier()) flyToward(c->position() + carrierView);
    }
  }

  // 2. The mine, once it opens on the first farm.
  const GameState& s = g.state();
  const bool free = !guideOpen_ && !otherPanelOpen();
  if (!mineShown && mine && s.servedVisitorCount >= MineEntrance::kServedToOpen && s.guideDone == 1 &&
      (mineFlight_ || free)) {
    if (!mineFlight_) {
      mineFlight_ = true;
      cameraOn(false);
      flags.rubyNext = 1;
      mine->timer = 100;  // its ready marker shows at once
      openGuide(-1);
    }
    if (flyToward(mine->gameObject().position() + mineView)) {
      openGuide(Mine);
      mineShown = true;
      mineFlight_ = false;
    }
  }

  // 3. While the ruby is promised the farm's taps stay ready.
  if (flags.rubyNext == 1 && cam) {
    cam->tapReadyTimer = 1;
    cam->tapsBlocked = false;
  }

  // 4. The first dig brought the ruby up: show the pen it is for.
  if (mineShown && !stoneGiven && !cowAreaShown && s.mineStock.mineAttempts != 5 && s.mineStock.ruby > 0 &&
      (cowFlight_ || free)) {
    if (!cowFlight_) {
      cowArea_ = chooseCowArea();
      if (cowArea_) {
        cowFlight_ = true;
        cameraOn(false);
        openGuide(-1);
      }
    }
    if (cowFlight_ && cowArea_ && flyToward(cowArea_->position() + cowAreaView)) {
      openGuide(AfterDig);
      cowAreaShown = true;
      cowFlight_ = false;
    }
  }

  // 5. The player opened the pen's panel: the camera is theirs again.
  if (shown(cowAreaPointer) && otherPanelOpen()) {
    show(cowAreaPointer, false);
    cameraOn(true);
  }

  // 6. The hook waits: point at the mine's close button.
  show(mineCloseHand, flags.mineBlocked == 1);

  // 7. The gem's use, hand by hand.
  if (stoneGiven) {
    const int stage = flags.stoneStage;
    if (stage >= 1 && stage <= 5) showStoneHand(stage - 1);
    if (stage == 5 && !guideOpen_ && !otherPanelOpen()) openGuide(AfterStone);
  }
}

void OneOffGuides::feedingRead() {
  Game& g = game();
  g.shared<OneOffGuideFlags>().feedDue = 0;
  feedingConfirmed = true;
  closeGuide();
  g.save().saveBool(keys::feedGuideConfirmed, true);
  cameraOn(true);
  click(g);
}

void OneOffGuides::mineRead() {
  Game& g = game();
  closeGuide();
  g.shared<OneOffGuideFlags>().mineHelper = 1;
  // The camera is left on the mine but the player's again: the guide waits
  // for the first dig however long they look around first.
  cameraOn(true);
  if (CameraHandler* cam = CameraHandler::of(g)) {
    cam->tapReadyTimer = 1;
    cam->zoneFocused = false;
  }
  if (barn) barn->sendIdleCarrier();
  click(g);
}

void OneOffGuides::afterDigRead() {
  Game& g = game();
  OneOffGuideFlags& flags = g.shared<OneOffGuideFlags>();
  // Left over the pen with its pointer, and the player's to move: a camera
  // held until the pen is tapped would leave a player who looks away stuck.
  cameraOn(true);
  closeGuide();
  stoneGiven = true;
  flags.mineBlocked = 0;
  flags.mineHelper = 0;
  show(mineCloseHand, false);
  flags.stoneStage = 1;
  if (cowAreaPointer && cowArea_) {
    cowAreaPointer->setParent(cowArea_, false);
    cowAreaPointer->setLocalPosition({0, 9, 0});
  }
  show(cowAreaPointer, true);
  if (CameraHandler* cam = CameraHandler::of(g)) cam->tapReadyTimer = 1;
  if (barn) barn->sendIdleCarrier();
  click(g);
}

void OneOffGuides::afterStoneRead() {
  Game& g = game();
  OneOffGuideFlags& flags = g.shared<OneOffGuideFlags>();
  flags.stoneStage = 6;
  closeGuide();
  cameraOn(true);
  flags.rubyNext = 0;
  showStoneHand(-1);
  stoneGiven = false;
  click(g);
}

}  // namespace bc
