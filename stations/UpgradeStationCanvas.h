#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "stations/UpgradeStationCanvasShared.h"

namespace bc::platform {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

class SahilEklentiler;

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
    platform::GameObject* upgPage = nullptr;
    platform::GameObject* addonPage = nullptr;
    platform::GameObject* purchaseEffect = nullptr;
    platform::GameObject* yemYokUyari = nullptr;  // blinking no-food warning
    platform::Image* animalPicture = nullptr;
    platform::Button* beklemeButton = nullptr;
    platform::Button* cesitlilikButton = nullptr;
    platform::Button* hireButton = nullptr;
    platform::Text* beklemePrice = nullptr;
    platform::Text* cesitlilikPrice = nullptr;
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
    platform::Text* beklemeSub = nullptr;
    platform::Text* cesitlilikSub = nullptr;
    platform::Text* hireSub = nullptr;
    platform::Text* beklemeTitle = nullptr;
    platform::Text* cesitlilikTitle = nullptr;
    platform::Text* hireTitle = nullptr;
    platform::Text* beklemeStep = nullptr;     // "+0.01/sec"
    platform::Text* cesitlilikStep = nullptr;  // "+1 Variety"
    platform::Text* hireStep = nullptr;        // "+1 Worker"
    platform::Text* upgPageTab = nullptr;
    platform::Text* addonPageTab = nullptr;
    platform::Text* hayvanDegisimSoru = nullptr;
    platform::Text* tasEklemeSoru = nullptr;
    platform::Text* evetText = nullptr;
  };
  Widgets ui;

  // ---- scene-set ----
  float KacinciBolgeAgeSectionSet = 1;  // price factor of the farm

  // ---- panel fields ----
  SahilEklentiler* _station = nullptr;
  std::int32_t bolgeBeklemeupgkac = 0;
  std::int32_t bolgeCesitlilikupgkac = 0;
  std::int32_t AktifSatirMilestonebolgeCesitlilik = 1;
  std::int32_t AktifSatirMilestoneMegaUpgrade = 1;
  std::int32_t AktifMilestoneMegaUpgrade = 20;
  static constexpr std::int32_t kStartMilestoneMax = 20;
  std::int32_t MilestoneMax = kStartMilestoneMax;
  double bolgeBeklemeupgfiyatguncel = 0;
  double bolgeCesitlilikupgfiyatguncel = 0;
  double ManagerFiyat = 0;
  float timerplus = 0;

  static constexpr std::int32_t kCesitlilikMax = 10000;
  static constexpr std::int32_t kManagerMax = 3;
  static constexpr float kMinProccess = 0.7f;
  static constexpr const char* kMax = "MAX";
  static constexpr const char* kCurrency = "<sprite index=0 tint=1>";

  // ---- operations ----
  void bolgeBeklemeUpgYap();
  void bolgeCesitlilikUpgYap();
  void HireManager();
  void KameraDuzelt();
  void OpenUpgPage();
  void OpenAddonPage();

  // Price of the next wait-time or variety step.
  static double stepPrice(double base, float factor, std::int32_t count, std::int32_t row, std::int32_t stationNum);
  // Price of the next worker.
  static double managerPrice(double base, std::int32_t workers);
  // Width of the milestone band for a row; row 3 keeps the band it finds.
  static std::int32_t milestoneBand(std::int32_t row, std::int32_t current);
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
  SahilEklentiler* station() const;

  // Refreshing (on opening, after purchases, every 3 s).
  void refreshTexts();
  void refreshPrices();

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
  std::string key(const char* prefix) const;
  std::string key(const char* prefix, std::int32_t n) const;

  std::int32_t countsFor_ = 0;  // station number whose counts are in memory; 0 = none
  bool dirty_ = false;
  bool warningOn_ = false;
};

}  // namespace bc
