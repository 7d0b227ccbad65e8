#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

class Lang;
class ParkingBlocks;

// The car park panel, opened from the parking building: sells parking
// blocks (five spaces each) and advertising (cars arrive more often), and
// shows the arrival rate and how full the car park is.
class ParkingAdPanel : public GameBehaviour {
  BC_COMPONENT(ParkingAdPanel, "ParkveReklamUi")
 public:
  static constexpr std::int32_t kSpacesPerBlock = 5;

  // Base prices and the advertising cap come from the farm's layout.
  double parkingBasePrice = 0;
  double parkingPrice = 0;
  std::int32_t parkingUpgrades = 1;
  std::int32_t parkingMax = 0;  // one upgrade per block of the car park
  double advertisingBasePrice = 0;
  double advertisingPrice = 0;
  std::int32_t advertisingUpgrades = 1;
  std::int32_t advertisingMax = 0;
  float carsPerMinute = 0;
  std::int32_t occupancyPercent = 0;
  float timer = 0;  // since the occupancy was last shown

  ParkingBlocks* parkingBlocks = nullptr;
  platform::GameObject* panelRoot = nullptr;  // what the panel owner opens and closes
  platform::Animator* animator = nullptr;
  platform::Text* titleText = nullptr;
  platform::Text* subtitleText = nullptr;
  platform::Text* parkingTitleText = nullptr;
  platform::Text* parkingSubtitleText = nullptr;
  platform::Text* parkingStepText = nullptr;
  platform::Text* advertisingTitleText = nullptr;
  platform::Text* advertisingSubtitleText = nullptr;
  platform::Text* spacesLabelText = nullptr;
  platform::Text* parkingPriceText = nullptr;
  platform::Text* advertisingPriceText = nullptr;
  platform::Text* spacesText = nullptr;
  platform::Text* arrivalRateText = nullptr;
  platform::Text* occupancyText = nullptr;
  platform::Slider* parkingSlider = nullptr;
  platform::Slider* advertisingSlider = nullptr;
  platform::Button* parkingButton = nullptr;
  platform::Button* advertisingButton = nullptr;

  // Button operations. Each purchase commits its price, its counts and what
  // they change in one save.
  void upgradeParking();
  void upgradeAdvertising();
  void closePanel();

  double computeParkingPrice() const;
  double computeAdvertisingPrice() const;
  bool parkingAtCap() const;
  // At its count cap, or the cars already come as often as they can: a
  // further step would take the money and change nothing.
  bool advertisingAtCap() const;
  bool canBuyParking() const;
  bool canBuyAdvertising() const;

  // Cars a minute as the cars are timed: 60 over the upper end of their
  // arrival interval.
  static float carsPerMinuteFor(float advertisingLevel, float permanentAdvertising);
  // Whole percent of the owned spaces that are taken, rounded down.
  static std::int32_t occupancyPercentFor(std::int32_t occupied, std::int32_t owned);
  // The coloured occupancy line: green below 50 %, amber to 69 %, red from 70 %.
  static std::string occupancyLine(const Lang& lang, std::int32_t percent);

  void refreshTexts();
  void refreshOccupancy();

 protected:
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void loadLevels();
  void afterPurchase();
  platform::Task closing();
  bool loaded_ = false;
};

}  // namespace bc
