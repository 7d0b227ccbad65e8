/*
 * Sets up the mine's saved state when the farm starts, refreshes the two markers on a timer and
 * turns an accepted tap into an open panel. start() fills mineStock.mineAttempts, the shared count
 * that update() here and the hook and panel then read and change. isOpen() gates both the ready
 * marker and the tap, so the two agree on when the mine can be used.
 */
#include "facilities/MineEntrance.h"

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "facilities/MineGems.h"
#include "facilities/MineRights.h"
#include "platform/SaveStore.h"
#include "ui/CameraHandler.h"
#include "ui/InfoLineStack.h"

namespace bc {

bool MineEntrance::isOpen() const {
  const GameState& s = const_cast<MineEntrance*>(this)->game().state();
  return s.currentAge != 1 || s.servedVisitorCount >= kServedToOpen;
}

void MineEntrance::start() {
  Game& g = game();
  platform::SaveStore& save = g.save();
  if (save.exists(keys::mineAttempts)) {
    g.state().mineStock.mineAttempts = MineRights::loadRights(g);
  } else {
    // The attempts key marks a farm already set up, so it is written in one commit with the zero
    // gem counts and the refill time.
    Checkout(g).together([&] {
      g.state().mineStock.mineAttempts = MineRights::kMax;
      save.saveInt(keys::mineAttempts, MineRights::kMax);
      for (int k = 0; k < MineGems::kKinds; ++k) {
        MineGems::count(g.state(), k) = 0;
        MineGems::saveCount(g, k);
      }
      save.saveText(keys::mineRefillTime, platform::WallClock::formatUtc(g.wallClock().nowUtc()));
    });
  }
  if (lockedMarker) lockedMarker->setActive(!isOpen());
  if (readyMarker) readyMarker->setActive(false);
}

void MineEntrance::update() {
  std::int32_t& rights = game().state().mineStock.mineAttempts;
  if (rights > MineRights::kMax) {
    rights = MineRights::kMax;
    game().save().saveInt(keys::mineAttempts, rights);
  }
  timer += time().deltaTime;
  // A timer pushed past 50 from outside passes on the next frame; the guide sets 100 to bring up
  // the marker.
  if (timer < kMarkerInterval) return;
  timer = 0;
  if (rights > 0 && isOpen()) {
    if (lockedMarker) lockedMarker->setActive(false);
    if (readyMarker) readyMarker->setActive(true);
  }
}

void MineEntrance::onTap() { startTask(tapSequence()); }

platform::Task MineEntrance::tapSequence() {
  co_await platform::wait(0.05f);
  Game& g = game();
  if (!CameraHandler::tapAccepted(g)) co_return;
  CameraHandler::tapTaken(g);
  if (!isOpen()) {
    // A closed mine says when it opens rather than ignoring the player.
    InfoLineStack::showInfo(g, g.lang().Get("madenkilitli"), 2);
    co_return;
  }
  if (!g.panels().open(minePanel)) co_return;
  minePanel->setActive(true);
  if (lockedMarker) lockedMarker->setActive(false);
  if (readyMarker) readyMarker->setActive(false);
  // Restarts the interval, or update() could show the ready marker again right after the tap hid
  // it.
  timer = 0;
  if (SoundManager* snd = g.sound()) snd->EffectSound(SoundManager::clickClip);
}

}  // namespace bc
