/*
 * Keeps a station closed for a set stretch of wall-clock time, then records the unlock and
 * switches its own object off. start() restores the saved start time, or begins a new one, and
 * derives the end time hours2 from it. update() refreshes the widgets every frame and runs Tick()
 * about once a second, which measures the time and decides on opening. What is saved is the start,
 * not the time left, so the wait goes on while the game is closed.
 */
#include "stations/BolgeLocker.h"

#include <cmath>
#include <cstdio>

#include "core/DateTimeText.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "ui/SoundManager.h"

namespace bc {

std::int32_t BolgeLocker::unlockSeconds(std::int32_t station) {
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

// Negative time shows as zero, and hours are not wrapped into days: 3725 s gives 01:02:05.
std::string BolgeLocker::countdownText(std::chrono::seconds left) {
  const long long s = left.count() < 0 ? 0 : left.count();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

BolgeLocker::TimePoint BolgeLocker::now() const {
  // Seconds resolution, as the saved start time has.
  return std::chrono::time_point_cast<std::chrono::seconds>(engine().wallClock().nowUtc());
}

void BolgeLocker::saveStart() {
  // Local time with its offset, so the text reads as the player's clock and
  // still parses back to the same instant.
  const auto offset = static_cast<std::int32_t>(engine().wallClock().utcOffsetSeconds());
  game().save().saveText(key("StationUnlockTimeSave"), localToText(_timerset, offset));
}

void BolgeLocker::start() {
  HesapJeton = 100;
  // A station outside 1 to 6 gets 0 here and so keeps the AcilmasiKacSaniye it already has.
  if (std::int32_t s = unlockSeconds(StationNumber)) AcilmasiKacSaniye = s;
  platform::SaveStore& save = game().save();
  if (save.exists(key("BolgeUnlocked"))) {
    gameObject().setActive(false);
    return;
  }
  std::optional<TimePoint> saved;
  if (save.exists(key("StationTimerSetted")) && save.exists(key("StationUnlockTimeSave")))
    saved = timeFromText(save.loadText(key("StationUnlockTimeSave")));
  if (saved) {
    _timerset = *saved;
  } else {
    // Not started, or its start time is unreadable: it starts now.
    _timerset = now();
    saveStart();
    save.saveInt(key("StationTimerSetted"), 1);
  }
  if (ui.bar) {
    ui.bar->minValue = 0;
    ui.bar->maxValue = static_cast<float>(AcilmasiKacSaniye);
  }
  // Can already lie in the past after a long absence; the time left is then negative and the first
  // Tick() opens the station.
  hours2 = _timerset + std::chrono::seconds(AcilmasiKacSaniye);
  eksilmeString = std::chrono::duration_cast<std::chrono::seconds>(hours2 - now());
  if (ui.countdown) ui.countdown->text = countdownText(std::chrono::seconds(0));
  if (StationNumber != 1 && ui.paymentArea) ui.paymentArea->setActive(true);
}

void BolgeLocker::update() {
  // Follows the seconds left as of the last Tick(), so it falls once a second and stops at 0.
  HesapJeton = static_cast<double>(eksilmeString.count()) * static_cast<double>(kJetonPerSecond);
  if (HesapJeton < 0) HesapJeton = 0;
  if (ui.bar) ui.bar->setValueWithoutNotify(static_cast<float>(_kalan));
  if (ui.paymentFigure) ui.paymentFigure->text = std::to_string(static_cast<long long>(std::trunc(HesapJeton)));
  tickTimer += time().deltaTime;
  if (tickTimer >= 1.0f) {
    // Keep the remainder so the ticks stay one second apart on average.
    tickTimer -= 1.0f;
    Tick();
  }
}

void BolgeLocker::Tick() {
  // One clock reading serves both figures, so elapsed and remaining time agree.
  const TimePoint t = now();
  _kalan = std::chrono::duration<double>(t - _timerset).count();
  eksilmeString = std::chrono::duration_cast<std::chrono::seconds>(hours2 - t);
  if (ui.countdown) ui.countdown->text = countdownText(eksilmeString);
  // _kalan is the time elapsed, not left. The comparison is strict: with whole seconds, a 60 s
  // wait opens at 61.
  if (_kalan > AcilmasiKacSaniye) {
    game().save().saveInt(key("BolgeUnlocked"), 1);
    if (_stationOpen) _stationOpen();
    platform::GameObject* parent = gameObject().parent();
    if (engine().resources().has("Effect/FinishEffect"))
      if (platform::GameObject* fx = engine().resources().instantiate(engine(), "Effect/FinishEffect", parent))
        if (parent) fx->setPosition(parent->position());
    gameObject().setActive(false);
  }
}

void BolgeLocker::OdulVer() {
  // Before the timer has started there is no start time to move.
  if (_timerset == TimePoint{}) return;
  // Start and end move together, so the length of the wait stays the same. Opening is left to the
  // next Tick().
  _timerset -= std::chrono::seconds(kOdulSaniye);
  hours2 -= std::chrono::seconds(kOdulSaniye);
  saveStart();
}

void BolgeLocker::OpenPayments() {
  if (ui.paymentArea) ui.paymentArea->setActive(!ui.paymentArea->activeSelf());
}

void BolgeLocker::ClosePayments() {
  if (ui.paymentArea) ui.paymentArea->setActive(false);
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::close);
}

}  // namespace bc
