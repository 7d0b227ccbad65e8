/*
 * Fills the game state and the balances from the save store, one key after another. Counts pass
 * through SavedCount::load with a range for each key, money-like values are parsed from text by
 * loadMoneyText, and a few plain integers, the flags and the advertising level are read straight
 * from the store. Money, crystals and reputation go in through the load methods of Balances, while
 * the other counters are written directly into GameState.
 */
#include "core/GameStateLoader.h"

#include <string>

#include "core/Game.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

// Money-like values are saved as decimal text. Text that does not read as a
// number loads as 0, and the log says which key it was.
double loadMoneyText(Game& game, const std::string& key) {
  const std::string text = game.save().loadText(key);
  bool ok = false;
  // The parser wants the whole text to be one number: "1,5" stops at the comma, so it gives 0 and
  // is logged, and so is empty text.
  const double value = moneyFromText(text, &ok);
  if (!ok) game.log().info("Loading: " + key + " holds \"" + text + "\", not a number; read as 0");
  return value;
}

}  // namespace

void GameStateLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  Balances& balances = game.balances();

  // Binds the game so that each call below names only its key and the lowest and highest value it
  // passes on.
  const auto count = [&game](const std::string& key, std::int32_t lo, std::int32_t hi) {
    return SavedCount::load(game, key, lo, hi);
  };

  s.openedStationCount = count(keys::openedStationCount, 0, SavedCount::kMaxLevel);
  s.openedMonumentCount = count(keys::openedMonumentCount, 0, SavedCount::kMaxLevel);
  s.totalMoneyEarned = loadMoneyText(game, keys::totalMoneyEarned);
  s.issuedTicketCount = count(keys::issuedTicketCount, 0, SavedCount::kMaxTotal);
  balances.loadMoney(loadMoneyText(game, keys::money));
  balances.loadCrystals(count(keys::crystals, 0, SavedCount::kMaxTotal));
  s.servedVisitorCount = count(keys::servedVisitorCount, 0, SavedCount::kMaxTotal);
  balances.loadReputation(loadMoneyText(game, keys::reputation));
  s.lastFreeParkingSpaces = count(keys::lastFreeParkingSpaces, 0, SavedCount::kMaxLevel);
  s.rated = save.loadInt(keys::rated);
  s.currentAge = save.loadInt(keys::currentAge);
  // The range given here starts at 1, where the other counts start at 0.
  s.cashDeskCount = count(keys::cashDeskCount, 1, 5);
  // Not read from the save: parking starts empty after every load.
  s.occupiedParkingSpaces = 0;
  s.ownedParkingSpaces = count(keys::parkingSpaces, 0, SavedCount::kMaxLevel);
  s.clinicTreatmentsSold = count(keys::clinicTreatmentsSold, 0, SavedCount::kMaxTotal);
  s.collectiblesPickedUp = count(keys::collectiblesPickedUp, 0, SavedCount::kMaxTotal);
  s.highestVarietyUpgradeCount = count(keys::highestVarietyUpgradeCount, 0, SavedCount::kMaxLevel);
  s.taskChain.activeTaskKind = save.loadInt(keys::activeTaskKind);
  s.completedTaskCount = count(keys::completedTaskCount, 0, SavedCount::kMaxTotal);
  s.advertisingLevel = save.loadFloat(keys::advertisingLevel);
  // Without this key the state keeps the language it already had.
  if (save.exists(keys::language)) s.language = save.loadInt(keys::language);
  // Consent counts only once the player has seen the consent screen and
  // agreed: a save from before it (or one the first run wrote) says no.
  const bool privacyAccepted = save.exists(keys::privacyAccepted) && save.loadBool(keys::privacyAccepted);
  // The stored answer is read only after both earlier tests pass. With the screen accepted but no
  // adConsent key, the call still happens and passes false, so a value set earlier does not
  // linger.
  game.ads().setPersonalizedConsent(privacyAccepted && save.exists(keys::adConsent) && save.loadBool(keys::adConsent));
  s.mineStock.gold = count(keys::mineGold, 0, SavedCount::kMaxTotal);
  s.mineStock.silver = count(keys::mineSilver, 0, SavedCount::kMaxTotal);
  s.mineStock.ruby = count(keys::mineRuby, 0, SavedCount::kMaxTotal);
  s.mineStock.bronze = count(keys::mineBronze, 0, SavedCount::kMaxTotal);
  s.mineStock.iron = count(keys::mineIron, 0, SavedCount::kMaxTotal);
  s.mineStock.copper = count(keys::mineCopper, 0, SavedCount::kMaxTotal);
}

}  // namespace bc
