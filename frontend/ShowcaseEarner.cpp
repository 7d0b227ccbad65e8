/*
 * Pays a varying sample income on a timer and shows it through the game's own info line and cash
 * highlight.
 */
#include "frontend/ShowcaseEarner.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "ui/TopCanvas.h"
#include "ui/InfoLineStack.h"

namespace bc::frontend {

void ShowcaseEarner::update() {
  timer += time().deltaTime;
  if (timer < every) return;
  timer = 0;
  auto& game = static_cast<Game&>(engine());
  // The factor runs from 1 to 7, and every fifth payout is multiplied by 12000: a count of 4 gives
  // 125 * 5 * 12000 = 7,500,000.
  const double amount = 125.0 * (1 + count % 7) * (count % 5 == 4 ? 12000 : 1);
  game.balances().earnMoney(amount, Income::Counted);
  InfoLineStack::showInfo(game, InfoLineStack::moneyLine(game, amount), 1);
  TopCanvas::showCashHighlight(game);
  if (++count % 3 == 0) {
    game.balances().earnCrystals(1);
    InfoLineStack::showInfo(game, "1 " + game.lang().Get("infoboxcrystal"), 3);
  }
}

}  // namespace bc::frontend
