#pragma once

#include "core/Game.h"

namespace bc {

class PageButtonLayer;

// Brings the three offer icons (ship, speed boost, earnings boost) onto the
// main screen on their timers, once the tutorial is done and a few visitors
// have been served. A saved Adsclose other than 0 keeps them away.
class OfferIconTimers : public GameBehaviour {
  BC_COMPONENT(OfferIconTimers)
 public:
  static constexpr float kShipStart = -40, kSpeedStart = -20, kCashStart = -10;
  static constexpr float kShipEvery = 105, kSpeedEvery = 85, kCashEvery = 125;
  // The speed icon waits longer after showing, as it also waits for its boost.
  static constexpr float kSpeedAfterShown = -100;
  static constexpr std::int32_t kServedBeforeOffers = 2;  // more than this

  bool offersHidden = false;  // Adsclose, read once a second
  float settingsTimer = 0;

  // Whether the player switched the offers off.
  static bool offersSwitchedOff(Game& game);

 protected:
  void start() override;
  void update() override;

 private:
  PageButtonLayer* pages();
  bool shown(const std::string& path);
  void show(const std::string& path, bool on);
};

}  // namespace bc
