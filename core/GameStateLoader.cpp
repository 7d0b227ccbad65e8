#include "core/GameStateLoader.h"

#include <string>

#include "core/Game.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

// Money-like values are saved as decimal text. Text that does not read as a
// number loads as 0, and the log says which key it was.
double loadMoneyText(Game& game, const std::string& key) {
  const std::string text = game.save().loadText(key);
  bool ok = false;
  const double value = moneyFromText(text, &ok);
  if (!ok) game.log().info("Loading: " + key + " holds \"" + text + "\", not a number; read as 0");
  return value;
}

}  // namespace

void GameStateLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  Balances& balances = game.balances();

  s.openedStationCount = save.loadInt(keys::openedStationCount);
  s.totalMoneyEarned = loadMoneyText(game, keys::totalMoneyEarned);
  s.issuedTicketCount = save.loadInt(keys::issuedTicketCount);
  balances.loadMoney(loadMoneyText(game, keys::money));
  balances.loadCrystals(save.loadInt(keys::crystals));
  s.servedVisitorCount = save.loadInt(keys::servedVisitorCount);
  balances.loadReputation(loadMoneyText(game, keys::reputation));
  s.lastFreeParkingSpaces = save.loadInt(keys::lastFreeParkingSpaces);
  s.rated = save.loadInt(keys::rated);
  s.currentAge = save.loadInt(keys::currentAge);
  s.cashDeskCount = save.loadInt(keys::cashDeskCount);
  s.occupiedParkingSpaces = 0;
  s.ownedParkingSpaces = save.loadInt(keys::parkingSpaces);
  s.clinicTreatmentsSold = save.loadInt(keys::clinicTreatmentsSold);
  s.collectiblesPickedUp = save.loadInt(keys::collectiblesPickedUp);
  s.highestVarietyUpgradeCount = save.loadInt(keys::highestVarietyUpgradeCount);
  s.taskChain.activeTaskKind = save.loadInt(keys::activeTaskKind);
  s.completedTaskCount = save.loadInt(keys::completedTaskCount);
  s.advertisingLevel = save.loadFloat(keys::advertisingLevel);
  if (save.exists(keys::language)) s.language = save.loadInt(keys::language);
  if (save.exists(keys::adConsent)) game.ads().setPersonalizedConsent(save.loadBool(keys::adConsent));
  s.mineStock.gold = save.loadInt(keys::mineGold);
  s.mineStock.silver = save.loadInt(keys::mineSilver);
  s.mineStock.ruby = save.loadInt(keys::mineRuby);
  s.mineStock.bronze = save.loadInt(keys::mineBronze);
  s.mineStock.iron = save.loadInt(keys::mineIron);
  s.mineStock.copper = save.loadInt(keys::mineCopper);
}

}  // namespace bc
