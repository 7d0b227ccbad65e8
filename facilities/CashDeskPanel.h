#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Task.h"
#include "platform/ui/Widgets.h"

namespace bc {

// The desks panel: buys the next cash desk and shows how fast all desks
// serve together. Its training rows (CashierTrainingRow) sit beside it in the
// scrolling content, row n at sibling position n.
class CashDeskPanel : public GameBehaviour {
  BC_COMPONENT(CashDeskPanel, "KasiyerSatinalUi")
 public:
  double deskBasePrice = 0;
  double deskPrice = 0;
  std::array<platform::GameObject*, 5> trainingRows{};
  std::array<platform::GameObject*, 5> deskObjects{};
  std::array<float, 7> deskServiceSeconds{};  // entry n: desk n's service time; 0 and 6 stay 0
  platform::GameObject* deskPlaceholders = nullptr;
  platform::RectTransform* scrollContent = nullptr;
  platform::GameObject* panelRoot = nullptr;
  platform::Animator* animator = nullptr;
  platform::Text* headerTitleText = nullptr;
  platform::Text* headerSubtitleText = nullptr;
  platform::Text* buyTitleText = nullptr;
  platform::Text* buySubtitleText = nullptr;
  platform::Text* hireText = nullptr;
  platform::Text* deskCountText = nullptr;
  platform::Text* throughputText = nullptr;
  platform::Text* buyPriceText = nullptr;
  platform::Button* buyButton = nullptr;
  float timer = 0;

  void showBoughtDesks();
  void buyDesk();
  void refreshTexts();
  void closePanel();

  // Visitors per minute over all desks.
  float visitorsPerMinute() const;
  // Two decimals with the chosen language's separator.
  static std::string twoDecimals(Game& game, float v);

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task closing();
  double computeDeskPrice() const;
};

}  // namespace bc
