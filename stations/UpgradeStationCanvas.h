#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "stations/StationEconomy.h"
#include "stations/UpgradeStationCanvasShared.h"

namespace bc::platform {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

class AnimalStation;

// The one upgrade panel shared by every animal station: wait-time, variety
// and hire purchases, the milestone counter, and the add-on page. A tapped
// station fills UpgradeStationCanvasShared and shows the panel; the panel
// reads the station from there.
class UpgradeStationCanvas : public GameBehaviour {
  BC_COMPONENT(UpgradeStationCanvas)
 public:
  // Widgets the builder wires in; any may be null.
  struct Widgets {
    platform::Animator* anim = nullptr;  // bool "close"
    platform::GameObject* upgradePage = nullptr;
    platform::GameObject* addonPage = nullptr;
    platform::GameObject* purchaseEffect = nullptr;
    platform::GameObject* noFoodWarning = nullptr;  // blinking no-food warning
    platform::Image* animalPicture = nullptr;
    platform::Button* waitTimeButton = nullptr;
    platform::Button* varietyButton = nullptr;
    platform::Button* hireButton = nullptr;
    platform::Text* waitTimePrice = nullptr;
    platform::Text* varietyPrice = nullptr;
    platform::Text* hirePrice = nullptr;
    platform::Text* stationName = nullptr;
    platform::Text* level = nullptr;
    platform::Text* earnings = nullptr;
    platform::Text* speed = nullptr;
    platform::Text* workers = nullptr;
    platform::Text* food = nullptr;
    platform::Text* milestoneReward = nullptr;
    platform::Text* nextMilestone = nullptr;
    platform::Slider* milestoneBar = nullptr;
    platform::Text* waitTimeSub = nullptr;
    platform::Text* varietySub = nullptr;
    platform::Text* hireSub = nullptr;
    platform::Text* waitTimeTitle = nullptr;
    platform::Text* varietyTitle = nullptr;
    platform::Text* hireTitle = nullptr;
    platform::Text* waitTimeStep = nullptr;     // "+0.01/sec"
    platform::Text* varietyStep = nullptr;  // "+1 Variety"
    platform::Text* hireStep = nullptr;        // "+1 Worker"
    platform::Text* upgradePageTab = nullptr;
    platform::Text* addonPageTab = nullptr;
    platform::Text* animalChangeQuestion = nullptr;
    platform::Text* gemStoneQuestion = nullptr;
    platform::Text* yesText = nullptr;
  };
  Widgets ui;

  // ---- scene-set ----
  float stepPriceFactor = 1;  // price factor of the farm

  // ---- panel fields ----
  // Raw: the panel and the stations are built with the same farm and go
  // with it; the shared record's Ref is what outlives the farm.
  AnimalStation* shownStation = nullptr;
  std::int32_t waitTimeSteps = 0;
  std::int32_t varietySteps = 0;
  std::int32_t varietyMilestoneRow = 1;
  std::int32_t milestoneRow = 1;
  std::int32_t nextMilestoneAt = 20;
  static constexpr std::int32_t kStartBandWidth = 20;
  std::int32_t milestoneBandWidth = kStartBandWidth;
  double nextWaitTimePrice = 0;
  double nextVarietyPrice = 0;
  double nextWorkerPrice = 0;
  float sinceTextRefresh = 0;

  static constexpr std::int32_t kMaxVarietySteps = 10000;
  static constexpr std::int32_t kMaxWorkers = 3;
  static constexpr float kMinProcessSeconds = StationEconomy::kProcessSecondsFloor;
  static constexpr const char* kMax = "MAX";
  static constexpr const char* kCurrency = "<sprite index=0 tint=1>";

  // ---- operations ----
  void buyWaitTimeStep();
  void buyVarietyStep();
  void hireWorker();
  void closePanel();
  void openUpgradePage();
  void openAddonPage();

  // "<sprite index=0 tint=1>" and the short-scale text of a price.
  std::string priceText(double price) const;

  // The station's counts are loaded for this opening and purchases may run.
  bool ready() const { return countsFor_ != 0; }
  // Upgrades bought since the counts were last written.
  bool unsavedCounts() const { return dirty_; }
  // Writes both counts, their total and the money now.
  void saveCounts();
  // The same after 0.05 s, as a release or closing does.
  void saveCountsSoon();
  UpgradeStationCanvasShared& shared() const;
  AnimalStation* station() const;

  // Refreshing (on opening, after purchases, every 3 s). The texts carry the
  // worker's price only; opening prices all three.
  void refreshTexts();
  void refreshPrices();
  void refreshWaitTimePrice();
  void refreshVarietyPrice();
  void refreshWorkerPrice();

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  platform::Task openSequence();
  platform::Task closeSequence();
  platform::Task saveLater();
  void milestoneCheck();
  void afterStep();
  void updateBar();
  void updateButtons();
  void updateFoodText();
  void updateWarning();
  void fillFixedTexts();
  void playSound(std::string_view clip);

  std::int32_t countsFor_ = 0;  // station number whose counts are in memory; 0 = none
  bool dirty_ = false;
  bool warningOn_ = false;
};

}  // namespace bc
