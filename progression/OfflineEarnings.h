#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Button;
class GameObject;
class Text;
}

namespace bc {

// Pays for the time the farm was away. At the start of a run and on every
// return from the background it reads when the farm last saw itself run
// (timesaved), credits the time away up to the offline limit at a quarter of
// the farm's money per second plus the offline bonus, and offers the amount
// plain, doubled (a reward) or tripled for crystals. The first return of a
// run also brings a burst of cars.
class OfflineEarnings : public GameBehaviour {
  BC_COMPONENT(OfflineEarnings)
 public:
  static constexpr double kRateShare = 0.25;
  static constexpr std::int32_t kBaseHours = 2;
  static constexpr float kPaidAfterSeconds = 10;  // less away earns nothing
  static constexpr float kOfferedAfterSeconds = 50;
  static constexpr float kDoubleAfterSeconds = 10;
  static constexpr std::int32_t kTriplePrice = 20;
  static constexpr std::int32_t kMinutesPerGroup = 30;

  // What one run keeps about the current return.
  struct Shared {
    double rate = 0;            // OfflineidleEarnings
    double amount = 0;          // ToplamKazanc
    bool computed = false;      // acildi
    bool collected = false;     // collectedCash2
    bool rewardReady = false;   // reklamreadyforidle
    bool doubledTaken = false;  // reklamizlendi: the panel is gone for the run
    bool burstSent = false;     // insangonder
  };

  // The panel (the object's first child) and its parts.
  platform::GameObject* panel = nullptr;
  platform::Text* titleText = nullptr;
  platform::Text* subtitleText = nullptr;
  platform::Text* amountText = nullptr;
  platform::Text* timeText = nullptr;
  platform::Text* capText = nullptr;
  platform::Text* cutText = nullptr;  // what the limit cut off, empty when nothing
  platform::Text* collectLabel = nullptr;
  platform::Button* doubleButton = nullptr;
  platform::GameObject* doubleOverlay = nullptr;
  platform::Text* doubleLabel = nullptr;
  platform::Button* tripleButton = nullptr;
  platform::Text* tripleLabel = nullptr;
  platform::Text* triplePrice = nullptr;

  // The current return.
  double secondlyCash = 0;
  double awaySeconds = 0;     // currentTime
  double creditedSeconds = 0; // TimeSeconds
  bool doubleReady = false;   // bool2xtimer
  bool paused = false;
  bool started = false;
  bool entered = false;       // yenigeldi
  bool offerPending = false;  // computed and worth offering, waiting for the screen to be free

  void GetStart();
  void Collectit();
  void Collectit2x();
  void Collectit3x();

  // "03:05:07": whole hours (not wrapped at 24), minutes, seconds.
  static std::string displayTime(double seconds);
  // "12 h 30 min".
  static std::string spanText(Game& game, double seconds);
  std::int32_t capSeconds();

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void awake() override;
  void start() override { started = true; }
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override { paused = !focused; }

 private:
  void computeReturn();
  void sendBurst();
  void setTexts();
  bool takeOnce();
  void payOut(double amount, std::int32_t crystals);
  void hidePanel();
  platform::Task doubleDelay(std::uint32_t generation);
  platform::Task cashle();
  platform::Task closeAfterCollect();
  std::uint32_t delayGeneration_ = 0;
};

}  // namespace bc
