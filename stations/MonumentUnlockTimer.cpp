/*
 * Counts a bought monument down to its opening by the wall clock. start() restores the saved start
 * time or saves a new one, and derives endsAt from it. update() redraws the bar and the crystal
 * figure each frame and calls Tick() about once a second. Tick() reads the clock again, and when
 * the time is up it saves the unlock mark, calls openMonument and hides the timer.
 */
#include "stations/MonumentUnlockTimer.h"

#include <cmath>
#include <cstdio>

#include "core/Checkout.h"
#include "core/DateTimeText.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

std::int32_t MonumentUnlockTimer::unlockSeconds(std::int32_t station) {
  switch (station) {
    case 1: return 6;
    case 2: return 60;
    case 3: return 300;
    case 4: return 600;
    case 5: return 1800;
    case 6: return 3600;
    default: return 0;
  }
}

std::string MonumentUnlockTimer::countdownText(std::chrono::seconds left) {
  // A negative span counts as zero. Minutes and seconds wrap at 60 but hours do not: 3725 seconds
  // reads "01:02:05".
  const long long s = left.count() < 0 ? 0 : left.count();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

MonumentUnlockTimer::TimePoint MonumentUnlockTimer::now() const {
  // Seconds resolution, as the saved start time has.
  return std::chrono::time_point_cast<std::chrono::seconds>(engine().wallClock().nowUtc());
}

void MonumentUnlockTimer::saveStart() {
  // Local time with its offset, so the text reads as the player's clock and
  // still parses back to the same instant.
  const auto offset = static_cast<std::int32_t>(engine().wallClock().utcOffsetSeconds());
  game().save().saveText(keys::unlockTimerStart(keyed()), localToText(startedAt, offset));
}

void MonumentUnlockTimer::start() {
  crystalPrice = 100;
  if (std::int32_t s = unlockSeconds(monumentNumber)) unlockDurationSeconds = s;
  platform::SaveStore& save = game().save();
  // An opened monument needs no timer. Leaving here keeps openMonument from being called a second
  // time.
  if (save.exists(keys::zoneUnlocked(keyed()))) {
    gameObject().setActive(false);
    return;
  }
  std::optional<TimePoint> saved;
  if (save.exists(keys::unlockTimerStarted(keyed())) && save.exists(keys::unlockTimerStart(keyed())))
    saved = timeFromText(save.loadText(keys::unlockTimerStart(keyed())));
  if (saved) {
    startedAt = *saved;
  } else {
    // Not started, or its start time is unreadable: it starts now.
    startedAt = now();
    // The start time and its mark are saved together, because the restore above needs both of
    // them.
    Checkout(game()).together([&] {
      saveStart();
      save.saveInt(keys::unlockTimerStarted(keyed()), 1);
    });
  }
  if (ui.bar) {
    ui.bar->minValue = 0;
    ui.bar->maxValue = static_cast<float>(unlockDurationSeconds);
  }
  endsAt = startedAt + std::chrono::seconds(unlockDurationSeconds);
  timeLeft = std::chrono::duration_cast<std::chrono::seconds>(endsAt - now());
  // Zeros show until the first Tick(), about a second later, writes the real time left.
  if (ui.countdown) ui.countdown->text = countdownText(std::chrono::seconds(0));
  if (monumentNumber != 1 && ui.paymentArea) ui.paymentArea->setActive(true);
}

void MonumentUnlockTimer::update() {
  // The figure falls with the time left: 60 seconds cost 72 crystals and 3600 cost 4320. It uses
  // the timeLeft of the last Tick(), so it changes once a second.
  crystalPrice = static_cast<double>(timeLeft.count()) * static_cast<double>(kCrystalsPerSecond);
  if (crystalPrice < 0) crystalPrice = 0;
  if (ui.bar) ui.bar->setValueWithoutNotify(static_cast<float>(elapsedSeconds));
  if (ui.paymentFigure) ui.paymentFigure->text = std::to_string(static_cast<long long>(std::trunc(crystalPrice)));
  tickTimer += time().deltaTime;
  if (tickTimer >= 1.0f) {
    // Keep the remainder so the ticks stay one second apart on average.
    tickTimer -= 1.0f;
    Tick();
  }
}

void MonumentUnlockTimer::Tick() {
  const TimePoint t = now();
  elapsedSeconds = std::chrono::duration<double>(t - startedAt).count();
  timeLeft = std::chrono::duration_cast<std::chrono::seconds>(endsAt - t);
  if (ui.countdown) ui.countdown->text = countdownText(timeLeft);
  // Strictly more, because both times are cut to whole seconds. A start at 10.9 is kept as 10, so
  // at 16.0 the difference already reads 6 although only 5.1 seconds have passed.
  if (elapsedSeconds > unlockDurationSeconds) {
    // The unlock mark and what opening the monument saves land together.
    Checkout(game()).together([&] {
      game().save().saveInt(keys::zoneUnlocked(keyed()), 1);
      if (openMonument) openMonument();
    });
    platform::GameObject* parent = gameObject().parent();
    if (engine().resources().has("Effect/FinishEffect"))
      if (platform::GameObject* fx = engine().resources().instantiate(engine(), "Effect/FinishEffect", parent))
        if (parent) fx->setPosition(parent->position());
    gameObject().setActive(false);
  }
}

void MonumentUnlockTimer::shortenByReward() {
  // Before the timer has started there is no start time to move.
  if (startedAt == TimePoint{}) return;
  // Both ends move together, so the duration stays the same while elapsed time grows by 600. A
  // fresh 1800-second timer has 1200 left afterwards. Saving the moved start keeps the reward
  // after a restart, and the display follows at the next Tick().
  startedAt -= std::chrono::seconds(kRewardSeconds);
  endsAt -= std::chrono::seconds(kRewardSeconds);
  saveStart();
}

void MonumentUnlockTimer::OpenPayments() {
  if (ui.paymentArea) ui.paymentArea->setActive(!ui.paymentArea->activeSelf());
}

void MonumentUnlockTimer::ClosePayments() {
  if (ui.paymentArea) ui.paymentArea->setActive(false);
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::closeClip);
}

}  // namespace bc
