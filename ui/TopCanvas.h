#pragma once

#include <cstdint>
#include <functional>

#include "core/EventSubscription.h"
#include "core/Game.h"

namespace bc::platform {
class Text;
}

namespace bc {

// The top bar: money, crystals, visitors on the farm and visitors served,
// the farm's name. It follows the balances every frame, rewriting a text
// only when its value changed, and keeps the fast-moving values on disk:
// money, earnings, tickets and reputation every 25 s, the last visitor
// count every 35 s, and all of them when the game goes to the background
// or closes.
class TopCanvas : public GameBehaviour {
  BC_COMPONENT(TopCanvas)
 public:
  static constexpr float kMoneySaveSeconds = 25;
  static constexpr float kVisitorSaveSeconds = 35;
  // The cash highlight, found by name when the bar starts.
  static constexpr const char* kCashHighlightName = "TopCashEffect";

  double shownMoney = 0;
  double shownCrystal = 0;
  std::int32_t shownActiveVisitors = 0;
  std::int32_t shownServedVisitors = 0;
  std::int32_t servedTarget = 0;
  float visitorSaveTimer = 0;   // visitor count save
  float moneySaveTimer = 0;  // money save
  platform::GameObject* cashHighlight = nullptr;

  platform::Text* moneyText = nullptr;
  platform::Text* crystalText = nullptr;
  platform::Text* activeVisitorsText = nullptr;   // visitors on the farm / capacity
  platform::Text* servedText = nullptr;   // visitors served / needed for the next age
  platform::Text* entranceText = nullptr;   // the entrance: the farm's name
  platform::Text* exitText = nullptr;   // the exit
  // The age transition page's served-visitor target (makshizmet), read at
  // start; until that page exists the target is 0.
  std::function<std::int32_t()> servedTargetSource;

  // Lights the bar's cash highlight and plays the money sound.
  static void showCashHighlight(Game& game);
  // The highlight alone, for money whose sound its payer plays.
  void lightCashHighlight();
  // The periodic saves, all at once.
  void saveBalances();
  void saveVisitorCount();

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  EventSubscription visitorPaid_, vendingCollected_;
  void findCashHighlight();
  void showVisitors();
  void showServed();
};

}  // namespace bc
