/*
 * Works out what the farm earned while the game was away and pays it once per return. The first
 * unpaused update after a start or a pause calls GetStart, which measures the time away in
 * computeReturn and hands over to the cashle task; cashle puts the amount in the game-wide Shared
 * record and raises offerPending. A later update opens the panel when the screen is free, and the
 * Collect operations pay after passing takeOnce. A pause clears computed and collected for the
 * next return, while doubledTaken and burstSent stay set.
 */
#include "progression/OfflineEarnings.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/Checkout.h"
#include "core/DateTimeText.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "platform/ui/Widgets.h"
#include "progression/RewardManager.h"
#include "ui/CanvasEffects.h"
#include "ui/InfoLineStack.h"
#include "ui/TopCanvas.h"
#include "visitors/ParkingController.h"

namespace bc {

namespace {

std::string replaced(std::string s, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // placeholder is not expanded again. The placeholder must not be empty.
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}

std::int32_t savedInt(platform::SaveStore& s, const char* key, std::int32_t otherwise) {
  return s.exists(key) ? s.loadInt(key) : otherwise;
}

}  // namespace

std::string OfflineEarnings::displayTime(double seconds) {
  // Negative times show as zero and fractions are cut: 11107.9 gives 3 hours, 185 % 60 = 5 minutes
  // and 7 seconds.
  const auto total = static_cast<std::int64_t>(std::max(0.0, seconds));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
  return buf;
}

std::string OfflineEarnings::spanText(Game& game, double seconds) {
  // Part minutes are dropped: 5430 seconds are 90 minutes, so {h} becomes 1 and {m} becomes 30.
  const auto minutes = static_cast<std::int64_t>(std::max(0.0, seconds)) / 60;
  return replaced(replaced(game.lang().Get("offlinespan"), "{h}", std::to_string(minutes / 60)), "{m}",
                  std::to_string(minutes % 60));
}

std::int32_t OfflineEarnings::capSeconds() {
  // With 3 extra hours saved the limit is 3 * 3600 + 2 * 3600 = 18000 seconds; without the key it
  // is 7200.
  return savedInt(game().save(), keys::extraOfflineHours, 0) * 3600 + kBaseHours * 3600;
}

// The entry waits for the first frame: the panel's parts are attached after
// the behaviour wakes, and the sequence must run in the live scene.
void OfflineEarnings::awake() { entered = false; }

// Both going away and coming back clear the flags of the return. update holds the entry back while
// paused is set, so GetStart runs again after the game has resumed.
void OfflineEarnings::onApplicationPause(bool isPaused) {
  paused = isPaused;
  Shared& s = game().shared<Shared>();
  s.computed = false;
  s.collected = false;
  entered = false;
}

void OfflineEarnings::hidePanel() {
  offerPending = false;
  if (!panel) return;
  // Read before hiding: the panel list hears of a close only when this panel was up, because
  // hidePanel also runs when no offer was opened.
  const bool wasShown = panel->activeSelf();
  panel->setActive(false);
  if (wasShown) game().panels().close(panel);
}

void OfflineEarnings::GetStart() {
  Shared& s = game().shared<Shared>();
  const GameState& st = game().state();
  if (st.openedStationCount == 0) {
    // An empty farm (a new game, a farm just reached by an age transition)
    // earned nothing while away, whatever its last money per second says:
    // the time is used up without an offer.
    hidePanel();
    if (!s.computed && game().saveOpen())
      game().save().saveText(keys::lastRunTime, utcToText(game().wallClock().nowUtc()));
    s.computed = true;
    return;
  }
  // Done once per return. While guideDone is not 1, computed stays false and a later GetStart can
  // still do it.
  if (!s.computed && st.guideDone == 1) {
    computeReturn();
    s.computed = true;
  }
  setTexts();
  doubleReady = false;
  // Each entry starts its timer under a new number. A timer left over from an earlier entry finds
  // a different number in doubleDelay and cannot unlock the double button early.
  startTask(doubleDelay(++delayGeneration_));
}

void OfflineEarnings::computeReturn() {
  Shared& s = game().shared<Shared>();
  platform::SaveStore& save = game().save();
  const auto now = game().wallClock().nowUtc();
  const auto nowSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  // A missing or unreadable time counts as no time away.
  const auto last = save.exists(keys::lastRunTime) ? secondsFromText(save.loadText(keys::lastRunTime)) : std::nullopt;
  // A clock set back makes this negative; the value passes the limit in cashle unchanged and pays
  // zero there.
  awaySeconds = last ? static_cast<double>(nowSeconds - *last) : 0;
  // A missing or damaged rate earns nothing rather than a made-up amount.
  bool ok = false;
  const double cash = save.exists(keys::secondlyCash) ? moneyFromText(save.loadText(keys::secondlyCash), &ok) : 0;
  // ok is still false when the key was missing, so a missing, unreadable, infinite or negative
  // rate ends as 0.
  secondlyCash = ok && std::isfinite(cash) && cash > 0 ? cash : 0;
  if (game().state().lastFreeParkingSpaces > 1 && !s.burstSent) {
    sendBurst();
    s.burstSent = true;
  }
  startTask(cashle());
}

void OfflineEarnings::sendBurst() {
  const auto minutes = static_cast<std::int64_t>(awaySeconds / 60);
  // Whole half hours count, with at least one group: 95 minutes give 3, 29 minutes give 1. The
  // full time away is used, not the credited part.
  const std::int32_t groups = minutes >= kMinutesPerGroup ? static_cast<std::int32_t>(minutes / kMinutesPerGroup) : 1;
  if (auto* parking = game().findObjectOfType<ParkingController>()) parking->startArrivalBurst(groups);
}

platform::Task OfflineEarnings::cashle() {
  Shared& s = game().shared<Shared>();
  if (s.collected) {
    hidePanel();
    co_return;
  }
  co_await platform::wait(0.1f);
  s.rate = secondlyCash * kRateShare;
  co_await platform::wait(0.05f);
  const double cap = capSeconds();
  creditedSeconds = std::min(awaySeconds, cap);
  if (timeText) timeText->text = displayTime(creditedSeconds);
  if (cutText) {
    cutText->text = awaySeconds > cap ? replaced(replaced(replaced(game().lang().Get("offlinecutoff"), "{away}",
                                                                   spanText(game(), awaySeconds)),
                                                          "{paid}", spanText(game(), cap)),
                                                 "{cut}", spanText(game(), awaySeconds - cap))
                                      : std::string();
  }
  co_await platform::wait(0.05f);
  // The bonus is a percentage on top. At 1000 per second the rate is 250; 3 hours away under a
  // 2-hour limit credit 7200 seconds, worth 1,800,000, and a bonus of 20 adds 360,000.
  const double bonus = savedInt(game().save(), keys::extraOfflineEarning, 0);
  // A clock set back (negative time away) or a moment away pays nothing.
  s.amount = creditedSeconds > kPaidAfterSeconds ? s.rate * creditedSeconds + s.rate * creditedSeconds / 100 * bonus : 0;
  // The time away is used up here: its amount now sits in Shared, and the next return counts from
  // this moment.
  game().save().saveText(keys::lastRunTime, utcToText(game().wallClock().nowUtc()));
  co_await platform::wait(0.05f);
  if (amountText) amountText->text = ShortScaleText::formatAmount(s.amount, 2, 1000000, game().lang().numberFormat());
  co_await platform::wait(0.05f);
  game().save().saveText(keys::lastRunTime, utcToText(game().wallClock().nowUtc()));
  // Between the two thresholds an amount is worked out but not offered: 30 seconds away is above
  // 10 but below 50. Once the double has been taken, later returns of the run get no offer either.
  if (creditedSeconds >= kOfferedAfterSeconds && s.amount > 0 && !s.doubledTaken) {
    if (SoundManager* snd = game().sound()) snd->CashSound(SoundManager::bubbleClip);  // the "_cashEarned2" slot
    offerPending = true;
  } else {
    hidePanel();
  }
}

void OfflineEarnings::setTexts() {
  Lang& lang = game().lang();
  if (titleText) titleText->text = lang.Get("offlinetitle");
  if (subtitleText) subtitleText->text = lang.Get("offlinesubtitle");
  if (collectLabel) collectLabel->text = lang.Get("collectgorev");
  if (doubleLabel) doubleLabel->text = lang.Get("al2x");
  if (tripleLabel) tripleLabel->text = lang.Get("al3x");
  if (triplePrice) triplePrice->text = lang.Get("crystal20");
  // "10 HOUR LIMIT" in English; the other languages say it in their own words.
  if (capText) capText->text = replaced(lang.Get("offlinelimit"), "{h}", std::to_string(capSeconds() / 3600));
}

platform::Task OfflineEarnings::doubleDelay(std::uint32_t generation) {
  co_await platform::wait(kDoubleAfterSeconds);
  if (generation == delayGeneration_) doubleReady = true;
}

void OfflineEarnings::update() {
  Shared& s = game().shared<Shared>();
  // The offer waits for the screen: another panel may be up when it is ready.
  if (offerPending && panel && !s.collected && !s.doubledTaken && game().panels().open(panel)) {
    // Opening is the last test in the condition because it claims the screen; it is tried only for
    // an offer that can still be collected, and hidePanel gives the screen back.
    offerPending = false;
    panel->setActive(true);
    if (auto* a = panel->getComponent<platform::Animator>()) a->setBool("close", false);
  }
  const bool doubleOn = s.rewardReady && doubleReady;
  // The overlay is up exactly while doubling is off, and is switched only when it is in the wrong
  // state.
  if (doubleOverlay && doubleOverlay->activeSelf() == doubleOn) doubleOverlay->setActive(!doubleOn);
  if (doubleButton) doubleButton->interactable = doubleOn;
  if (s.doubledTaken && panel && panel->activeSelf()) hidePanel();
  if (tripleButton) tripleButton->interactable = game().state().crystal() >= kTriplePrice;
  if (started && !paused && !entered) {
    GetStart();
    entered = true;
  }
}

bool OfflineEarnings::takeOnce() {
  // One amount, one payout: a second tap while the panel closes pays nothing.
  Shared& s = game().shared<Shared>();
  if (s.collected || s.doubledTaken || !panel || !panel->activeSelf()) return false;
  s.collected = true;
  return true;
}

// Callers must have passed takeOnce, which also guarantees the panel used below is not null. If
// the crystal payment is refused, collected is cleared and the panel stays open, so another choice
// is still possible.
void OfflineEarnings::payOut(double amount, std::int32_t crystals) {
  Game& g = game();
  auto effect = [&g, amount] {
    g.balances().earnMoney(amount, Income::NotCounted);
    g.balances().saveMoney();
    g.save().saveText(keys::lastRunTime, utcToText(g.wallClock().nowUtc()));
  };
  if (crystals > 0) {
    if (!Checkout(g).payCrystals(crystals, effect)) {
      game().shared<Shared>().collected = false;  // not enough crystals: nothing taken
      return;
    }
  } else {
    Checkout(g).grant(amount, Income::NotCounted, [&g] {
      g.save().saveText(keys::lastRunTime, utcToText(g.wallClock().nowUtc()));
    });
  }
  TopCanvas::showCashHighlight(g);
  CanvasEffects::launchCashEffect(g);
  InfoLineStack::showInfo(g, InfoLineStack::moneyLine(g, amount), 1);
  if (SoundManager* snd = g.sound()) {
    if (crystals > 0) snd->CashSound(SoundManager::crystalSpendClip);
    snd->EffectSound(SoundManager::clickClip);
  }
  if (auto* a = panel->getComponent<platform::Animator>()) a->setBool("close", true);
  startTask(closeAfterCollect());
}

void OfflineEarnings::Collectit() {
  if (!takeOnce()) return;
  payOut(game().shared<Shared>().amount, 0);
}

void OfflineEarnings::Collectit3x() {
  // The balance is tested before takeOnce, so a press without enough crystals does not mark the
  // return as collected.
  if (game().state().crystal() < kTriplePrice || !takeOnce()) return;
  payOut(game().shared<Shared>().amount * 3, kTriplePrice);
}

void OfflineEarnings::Collectit2x() {
  Shared& s = game().shared<Shared>();
  // The readiness tests also come before takeOnce, which would otherwise use up the return on an
  // early press.
  if (!s.rewardReady || !doubleReady || !takeOnce()) return;
  // The claim names its own kind; the reward panel's offer is left alone.
  RewardManager::grantOfflineDouble(game(), s.amount);
  hidePanel();
}

platform::Task OfflineEarnings::closeAfterCollect() {
  // The two waits give the close animation started in payOut 0.35 seconds before the panel goes
  // inactive.
  co_await platform::wait(0.1f);
  co_await platform::wait(0.25f);
  hidePanel();
}

void OfflineEarnings::registerOperations(platform::OperationRegistry& ops) {
  using M = OfflineEarnings;
  ops.add<M>("GetStart", &M::GetStart);
  ops.add<M>("Collectit", &M::Collectit);
  ops.add<M>("Collectit2x", &M::Collectit2x);
  ops.add<M>("Collectit3x", &M::Collectit3x);
}

}  // namespace bc
