#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/ui/Widgets.h"

namespace bc {

class CashDeskPanel;
class CashDesk;

// One desk's training row: each training takes 0.05 s off the salesman's
// service time; the button repeats while held.
class CashierTrainingRow : public GameBehaviour {
  BC_COMPONENT(CashierTrainingRow, "KasiyerUpgradeUi")
 public:
  std::int32_t deskNumber = 0;
  std::int32_t level = 0;
  double trainingBasePrice = 0;
  double trainingPrice = 0;
  CashDesk* trainedDesk = nullptr;
  bool buttonHeld = false;
  float holdTimer = 0, repeatTimer = 0, timer = 0;
  platform::Text* titleText = nullptr;
  platform::Text* subtitleText = nullptr;
  platform::Text* stepText = nullptr;
  platform::Text* priceText = nullptr;
  platform::Button* trainButton = nullptr;
  platform::Text* serviceTimeText = nullptr;
  platform::Text* levelText = nullptr;
  CashDeskPanel* deskPanel = nullptr;

  void refreshTexts();
  void trainCashier();
  // Writes the level, the desk's time and the money.
  void savePurchases();

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  platform::Task laterText();
  std::string processText(const char* colour) const;
  // What the trainings not yet written cost, held back from the money's
  // saves until savePurchases() writes them.
  double unsavedSpending_ = 0;
};

}  // namespace bc
