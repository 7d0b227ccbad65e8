/*
 * Puts one owned gem to work on the station whose panel is open and shows the time left. choose
 * stores the gem and its factors as pending and shows the confirmation; confirm checks again,
 * takes the gem, sets the station's bonus and saves both; cancel drops the choice. After enabling,
 * a delayed task finds the gem at work before loaded lets update run the countdown. The station's
 * gemBonusActive decides whether an overlay shows, and useIndex decides which.
 */
#include "facilities/GemStonesPage.h"

#include <algorithm>
#include <chrono>

#include "core/Checkout.h"
#include "core/OneOffGuideFlags.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "core/Lang.h"
#include "facilities/MinePanel.h"
#include "facilities/MineRights.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalStation.h"
#include "stations/UpgradeStationCanvas.h"

namespace bc {

void GemStonesPage::play(std::string_view clip) {
  if (SoundManager* s = game().sound()) s->EffectSound(clip);
}

// The station is looked up afresh on each call, so the page keeps no pointer of its own that could
// go stale. Callers must handle null. The cast only lets const queries reach game().
AnimalStation* GemStonesPage::station() const {
  return const_cast<GemStonesPage*>(this)->game().shared<UpgradeStationCanvasShared>().shownStation.get();
}

// Returns null for an index out of range or a missing row, so callers can loop over all gem kinds
// even when the layout holds fewer rows.
platform::GameObject* GemStonesPage::row(int k) const {
  platform::GameObject* rows = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
  if (!rows || k < 0 || static_cast<std::size_t>(k) >= rows->childCount()) return nullptr;
  return rows->child(static_cast<std::size_t>(k));
}

platform::GameObject* GemStonesPage::overlayOf(int k) const {
  platform::GameObject* r = row(k);
  return r && r->childCount() > 2 ? r->child(2) : nullptr;
}

std::int32_t GemStonesPage::secondsLeft(const AnimalStation& st) const {
  const auto now = const_cast<GemStonesPage*>(this)->game().wallClock().nowUtc();
  // Elapsed time is cut to whole seconds: 125.8 seconds after the start counts as 125 and leaves
  // 475. The clamp runs in 64 bits before the result is narrowed, so a huge clock difference
  // cannot overflow.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - st.gemBonusStart).count();
  // A clock set back shows the full ten minutes, never more; one past the
  // end shows none, never a negative time.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(kBonusSeconds - elapsed, 0, kBonusSeconds));
}

void GemStonesPage::showNames() {
  Lang& lang = game().lang();
  auto put = [](platform::GameObject* o, const std::string& text) {
    if (auto* t = o ? o->getComponent<platform::Text>() : nullptr) t->text = text;
  };
  for (int k = 0; k < MineGems::kKinds; ++k) {
    const std::string name = lang.Get(MineGems::kind(k).name), effect = MinePanel::effectLine(game(), k);
    if (platform::GameObject* r = row(k)) {
      put(r->findChild("Ad"), name);
      put(r->findChild("Etki"), effect);
    }
    // The overlay carries its own name and effect texts, so both copies are filled.
    if (platform::GameObject* o = overlayOf(k)) {
      put(o->findChild("Ad"), name);
      put(o->findChild("Etki"), effect);
    }
  }
  if (confirmPage) {
    put(confirmPage->findChild("Soru"), lang.Get("taseklemeareusure"));
    if (platform::GameObject* yes = confirmPage->findChild("Evet")) put(yes->findChild("Yazi"), lang.Get("yes"));
  }
}

void GemStonesPage::onEnable() {
  showNames();
  if (confirmPage) confirmPage->setActive(false);
  // Stops update until openSequence has read the gem in use; the overlay pointers from the last
  // showing are dropped with it.
  loaded = false;
  activeCountdown = nullptr;
  activeOverlay = nullptr;
  startTask(openSequence());
}

platform::Task GemStonesPage::openSequence() {
  // The station names itself in the panel's record as the panel shows.
  co_await platform::wait(0.2f);
  if (AnimalStation* st = station(); st && st->gemBonusActive) {
    const std::string key = keys::stationGemInUse(st->stationNumber);
    // Without a saved gem no overlay is chosen, even though the bonus is active.
    useIndex = game().save().exists(key) ? game().save().loadInt(key) : MineGems::kNone;
  }
  pendingGem = MineGems::kNone;
  showCounts();
  co_await platform::wait(0.1f);
  loaded = true;
  showInUse();
}

void GemStonesPage::showCounts() {
  for (int k = 0; k < MineGems::kKinds; ++k)
    if (platform::Text* t = countTexts[static_cast<std::size_t>(k)])
      t->text = std::to_string(MineGems::count(game().state(), k));
}

// Rebuilds both active pointers from nothing, so after a change of gem or station they cannot
// refer to the old overlay. activeCountdown stays null when the overlay has fewer than three
// children, and update then skips the countdown.
void GemStonesPage::showInUse() {
  AnimalStation* st = station();
  const int inUse = st && st->gemBonusActive ? useIndex : MineGems::kNone;
  activeOverlay = nullptr;
  activeCountdown = nullptr;
  for (int k = 0; k < MineGems::kKinds; ++k) {
    platform::GameObject* o = overlayOf(k);
    if (!o) continue;
    o->setActive(k == inUse);
    if (k == inUse) {
      activeOverlay = o;
      if (o->childCount() > 2) activeCountdown = o->child(2)->getComponent<platform::Text>();
    }
  }
}

void GemStonesPage::update() {
  if (!loaded) return;
  AnimalStation* st = station();
  if (st && st->gemBonusActive && activeCountdown) {
    const std::int32_t left = secondsLeft(*st);
    if (activeOverlay) activeOverlay->setActive(true);
    activeCountdown->text = MineRights::clockText(left);
    // Ended: the station ends it now rather than at its next second.
    if (left <= 0) st->checkGemBonus();
  }
  // Tested again rather than as an else, because checkGemBonus above may just have ended the
  // bonus; the overlays are then hidden in the same frame.
  if (!st || !st->gemBonusActive) {
    for (int k = 0; k < MineGems::kKinds; ++k)
      if (platform::GameObject* o = overlayOf(k)) o->setActive(false);
    activeOverlay = nullptr;
    activeCountdown = nullptr;
  }
}

void GemStonesPage::choose(int k) {
  AnimalStation* st = station();
  if (!st || k < 0 || k >= MineGems::kKinds) return;
  // A gem can be chosen only if at least one is owned and the station has no bonus running.
  // Nothing is spent until confirm.
  if (MineGems::count(game().state(), k) <= 0 || st->gemBonusActive) return;
  pendingGem = k;
  const MineGems::Kind& g = MineGems::kind(k);
  pendingSpeed = g.speed;
  pendingEarnings = g.earnings;
  pendingFood = g.food;
  // Set before confirmation, which is harmless to the display: showInUse ignores useIndex while
  // the station has no active bonus.
  useIndex = k;
  if (confirmImage) confirmImage->sprite = MineGems::icon(k);
  if (confirmPage) confirmPage->setActive(true);
  if (k == 0) game().shared<OneOffGuideFlags>().advanceStone(4);  // the ruby the guide points at
  play(SoundManager::levelUpClip);
}

void GemStonesPage::cancel() {
  pendingGem = MineGems::kNone;
  // A factor of 1 leaves a multiplied value unchanged.
  pendingSpeed = pendingEarnings = pendingFood = 1;
  if (confirmPage) confirmPage->setActive(false);
  play(SoundManager::closeClip);
}

void GemStonesPage::confirm() {
  AnimalStation* st = station();
  const int k = pendingGem;
  // The choice is copied and cleared before any check, so every way out of this method leaves
  // nothing pending.
  pendingGem = MineGems::kNone;
  if (confirmPage) confirmPage->setActive(false);
  // A second press, a gem spent meanwhile or a station that got one: nothing.
  if (!st || k == MineGems::kNone || st->gemBonusActive || MineGems::count(game().state(), k) <= 0) return;
  Game& g = game();
  // One reading of the clock serves both the field and the saved text, so the two describe the
  // same start.
  const auto now = g.wallClock().nowUtc();
  const std::int32_t n = st->stationNumber;
  // The gem's cost and its effect are changed and saved in one group. The lambda captures locals
  // by reference, so it has to run before confirm returns.
  Checkout(g).together([&] {
    MineGems::count(g.state(), k) -= 1;
    MineGems::saveCount(g, k);
    // Apart from gemCheckTimer, each station field set here has a saved value below under the
    // station's number; a change to one side needs the other.
    st->gemBonusActive = true;
    st->gemSpeedTerm = pendingSpeed;
    st->gemEarningsFactor = pendingEarnings;
    st->gemFoodFactor = pendingFood;
    st->gemBonusStart = now;
    st->gemCheckTimer = 0;
    platform::SaveStore& save = g.save();
    save.saveBool(keys::stationGemBonusActive(n), true);
    save.saveFloat(keys::stationGemSpeed(n), pendingSpeed);
    save.saveFloat(keys::stationGemEarnings(n), pendingEarnings);
    save.saveFloat(keys::stationGemFood(n), pendingFood);
    save.saveInt(keys::stationGemInUse(n), k);
    save.saveText(keys::stationGemStart(n), platform::WallClock::formatUtc(now));
  });
  useIndex = k;
  showCounts();
  showInUse();
  // Reset only now, since the group above reads these factors.
  pendingSpeed = pendingEarnings = pendingFood = 1;
  UpgradeStationCanvas* canvas = stationCanvas;
  // With no canvas assigned, the nearest ancestor that has one is used. The result is not stored,
  // so the search repeats at each confirmation.
  for (platform::GameObject* p = gameObject().parent(); !canvas && p; p = p->parent())
    canvas = p->getComponent<UpgradeStationCanvas>();
  if (canvas) canvas->refreshTexts();
  game().shared<OneOffGuideFlags>().advanceStone(5);
  play(SoundManager::boxOpenClip);
}

}  // namespace bc
