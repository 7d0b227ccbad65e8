#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Game.h"
#include "platform/WallClock.h"

namespace bc::platform {
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

// The unlock timer of a bought monument: it counts down from the saved
// start time (so it runs on while the game is closed), shows the payment
// figure, can be shortened by 10 minutes as a reward, and opens the monument
// when it runs out.
class MonumentUnlockTimer : public GameBehaviour {
  BC_COMPONENT(MonumentUnlockTimer, "BolgeLocker")
 public:
  using TimePoint = platform::WallClock::TimePoint;

  struct Widgets {
    platform::Text* countdown = nullptr;
    platform::Slider* bar = nullptr;
    platform::GameObject* paymentArea = nullptr;
    platform::Text* paymentFigure = nullptr;
  };
  Widgets ui;

  std::int32_t monumentNumber = 0;       // the monument's number (scene-set): its unlock time
  // The number its save keys carry; 0 = monumentNumber. A farm's monument
  // gives its own key number so its marks never meet a station's.
  std::int32_t keyNumber = 0;
  std::function<void()> openMonument;   // opens the monument
  std::int32_t unlockDurationSeconds = 0;   // unlock time; numbers above 6 keep the scene's
  TimePoint startedAt{};
  TimePoint endsAt{};
  double elapsedSeconds = 0;                    // seconds since startedAt
  std::chrono::seconds timeLeft{0};  // time left
  double crystalPrice = 0;
  float tickTimer = 0;                  // seconds since the last one-second step

  static constexpr float kCrystalsPerSecond = 1.2f;
  static constexpr std::int32_t kRewardSeconds = 600;

  // Unlock seconds of monuments 1..6; 0 for any other number.
  static std::int32_t unlockSeconds(std::int32_t station);
  // "HH:MM:SS" of a time span, never below zero.
  static std::string countdownText(std::chrono::seconds left);

  void shortenByReward();        // 10 minutes earlier
  void OpenPayments();   // toggles the payment area
  void ClosePayments();
  // The one-second step: elapsed and left, the countdown, and the opening.
  void Tick();

 protected:
  void start() override;
  void update() override;

 private:
  TimePoint now() const;
  std::int32_t keyed() const { return keyNumber != 0 ? keyNumber : monumentNumber; }
  void saveStart();
};

}  // namespace bc
