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

// The free rewards: what each kind grants and the panel that offers the
// ones opened from the main screen and the VIP visitor. A claim carries its
// own kind, so a claim from the offline panel or the mine never changes
// what the reward panel is offering, and each opening grants once.
class RewardManager : public GameBehaviour {
  BC_COMPONENT(RewardManager, "RewardAdsManager")
 public:
  enum Kind : std::int32_t { None = 0, Ship = 1, VipEgg = 2, Speed = 3, OfflineDouble = 4, Earnings = 5, MineRight = 6 };
  static constexpr std::int32_t kShipVisitorsLow = 20, kShipVisitorsHigh = 29;  // half-open
  static constexpr std::int32_t kEggCrystalsLow = 10, kEggCrystalsHigh = 20;   // half-open
  static constexpr double kEggCashBase = 3500;
  static constexpr double kOfflineDoubleExtra = 100;
  static constexpr float kDoneShownSeconds = 1.2f;
  static constexpr float kDismissSeconds = 0.25f;

  // The panel (shown as the reward page) and its parts.
  platform::GameObject* panel = nullptr;
  platform::Text* titleText = nullptr;
  platform::Text* subtitleText = nullptr;
  platform::Text* cashBonusText = nullptr;
  platform::Text* crystalBonusText = nullptr;
  platform::Text* visitorsBonusText = nullptr;
  platform::Text* speedBonusText = nullptr;
  platform::GameObject* cashVisual = nullptr;
  platform::GameObject* crystalVisual = nullptr;
  platform::GameObject* visitorsVisual = nullptr;
  platform::GameObject* speedVisual = nullptr;
  platform::Button* claimButton = nullptr;
  platform::GameObject* claimOverlay = nullptr;
  platform::GameObject* doneMarker = nullptr;
  platform::Text* dismissLabel = nullptr;
  platform::Text* claimLabel = nullptr;

  // The opening on show.
  std::int32_t panelKind = None;
  bool granted = false;      // odulverildi
  bool textsFilled = false;  // textayarlandimi
  std::int32_t shipVisitors = 0;
  std::int32_t vipRewardNumber = 0;
  std::int32_t eggCrystals = 0;
  double eggCash = 0;

  // Shows the panel for an offer from the main screen (kinds 1, 3, 5); the
  // page button has already opened the page.
  void offerOpened(std::int32_t kind);
  // The VIP visitor's egg: vipNumber 1 is crystals, 2 to 4 money.
  bool openVipOffer(std::int32_t vipNumber);

  void TextAyarla();
  // The claim button: grants the panel's own kind.
  void ShowRewardedVideoButtonClicked();
  void MaybeLater();
  void AddOnEnable();

  // Claims made without the panel: the offline panel's double and the mine's
  // extra right. Each grants exactly what it names.
  static void grantOfflineDouble(Game& game, double offlineAmount);
  static void grantMineRight(Game& game);

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void start() override;
  void update() override;

 private:
  void grantPanelKind();
  void grantEgg();
  void showOnly(platform::GameObject* visual);
  platform::Task closeAfterGrant();
  platform::Task closeAfterDismiss();
  bool closing_ = false;
};

}  // namespace bc
