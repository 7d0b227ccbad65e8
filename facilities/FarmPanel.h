#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

class Barn;
struct BarnShared;

// The farm panel: five upgrades (irrigation, warehouse, farmers, carriers,
// strength), their prices, the milestone that opens a new field, and the
// farm's figures.
class FarmPanel : public GameBehaviour {
  BC_COMPONENT(FarmPanel, "AlisverisSepetiUi")
 public:
  enum UpgradeRow : std::size_t { IrrigationRow, WarehouseRow, FarmerRow, CarrierRow, StrengthRow, kRowCount };
  // Widgets of one upgrade row.
  struct RowWidgets {
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Text* step = nullptr;
    platform::Text* price = nullptr;
    platform::Button* button = nullptr;
  };
  static constexpr std::int32_t kIrrigationMax = 1200;
  static constexpr std::int32_t kWarehouseMax = 30000;
  static constexpr std::int32_t kCrewMax = 20;
  static constexpr std::int32_t kBalesPerTripMax = 200;
  static constexpr std::int32_t kNewFieldLineLimit = 44;  // the reward line goes once this many fields are open

  // Base prices (from the scene) and current prices.
  double irrigationBasePrice = 0, irrigationPrice = 0;
  double warehouseBasePrice = 0, warehousePrice = 0;
  double farmerBasePrice = 0, farmerPrice = 0;
  double carrierBasePrice = 0, carrierPrice = 0;
  double strengthBasePrice = 0, strengthPrice = 0;
  std::int32_t irrigationLevel = 1;
  std::int32_t warehouseLevel = 1;
  std::int32_t milestoneBandWidth = 35;
  std::int32_t nextMilestoneAt = 1;
  std::int32_t milestoneRow = 1;

  std::array<RowWidgets, kRowCount> upgradeRows{};
  platform::Text* titleText = nullptr;
  platform::Text* subtitleText = nullptr;
  platform::Text* processText = nullptr;
  platform::Text* capacityText = nullptr;
  platform::Text* farmersText = nullptr;
  platform::Text* carriersText = nullptr;
  platform::Text* strengthText = nullptr;
  platform::Text* fieldsText = nullptr;
  platform::Text* milestoneText = nullptr;
  platform::Slider* milestoneSlider = nullptr;
  platform::GameObject* newFieldLine = nullptr;  // carries the reward Text
  Barn* barn = nullptr;
  platform::Animator* animator = nullptr;

  // Button operations.
  void upgradeIrrigation();
  void upgradeWarehouse();
  void hireFarmer();
  void hireCarrier();
  void buyStrength();
  void closePanel();
  // Writes what the purchases changed and the money balance, in one commit.
  void savePurchases();
  // True when a milestone was passed (and saved).
  bool checkMilestone();

  void refreshPrices();
  double upgradePrice(UpgradeRow s) const;
  bool belowCap(UpgradeRow s) const;
  // Purchases not yet written by savePurchases.
  bool hasUnsavedPurchases() const { return unsavedPurchases_; }
  std::string milestoneLabel() const;

 protected:
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  BarnShared& sh() const;
  void loadLevels();
  // Pays for one upgrade of row s and runs its effect, in one commit. The
  // effect says whether it saved what it changed (with the money) at once.
  bool buy(UpgradeRow s, const std::function<bool()>& effect);
  void afterPurchase(UpgradeRow s);
  bool milestoneSaved();
  void showMilestone();
  void setTexts();
  std::int32_t fieldObjectCount() const;
  platform::Task closeSequence();
  bool loaded_ = false;
  bool unsavedPurchases_ = false;
  // What the purchases not yet written cost, held back from the money's
  // saves until savePurchases() writes them.
  double unsavedSpending_ = 0;
};

}  // namespace bc
