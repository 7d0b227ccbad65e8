#pragma once

#include <cstdint>
#include <functional>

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
  static constexpr const char* kCashEffectName = "TopCashEffect";

  double oldpara = 0;
  double oldcrystal = 0;
  std::int32_t oldcanli = 0;
  std::int32_t oldgecen = 0;
  std::int32_t makshizmetsayisi = 0;
  float timer = 0;   // visitor count save
  float timer2 = 0;  // money save
  platform::GameObject* _casheffect = nullptr;

  platform::Text* paraText = nullptr;
  platform::Text* crystalText = nullptr;
  platform::Text* canliText = nullptr;   // visitors on the farm / capacity
  platform::Text* gecenText = nullptr;   // visitors served / needed for the next age
  platform::Text* girisText = nullptr;   // the entrance: the farm's name
  platform::Text* cikisText = nullptr;   // the exit
  // The age transition page's served-visitor target (makshizmet), read at
  // start; until that page exists the target is 0.
  std::function<std::int32_t()> makshizmetSource;

  // Lights the bar's cash highlight and plays the money sound.
  static void CashEffectGoster(Game& game);
  // The periodic saves, all at once.
  void saveBalances();
  void saveVisitorCount();

 protected:
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  void showVisitors();
  void showServed();
};

}  // namespace bc
