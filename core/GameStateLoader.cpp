#include "core/GameStateLoader.h"

#include <string>

#include "core/Game.h"
#include "core/NumberFormat.h"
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

  s.openedStationCount = save.loadInt("AcilanToplamBolge");
  s.totalMoneyEarned = loadMoneyText(game, "SimdiyeKadarKazanilanPara");
  s.issuedTicketCount = save.loadInt("SimdiyeKadarKesilenBilet");
  balances.loadMoney(loadMoneyText(game, "Para"));
  balances.loadCrystals(save.loadInt("CRYSTAL"));
  s.servedVisitorCount = save.loadInt("HizmetverileninsanSayisi");
  balances.loadReputation(loadMoneyText(game, "Reputation"));
  s.lastFreeParkingSpaces = save.loadInt("Soninsansayisi");
  s.rated = save.loadInt("Feedlendi");
  s.currentAge = save.loadInt("AktifAge");
  s.cashDeskCount = save.loadInt("KasaSayisi");
  s.occupiedParkingSpaces = 0;
  s.ownedParkingSpaces = save.loadInt("parkyerisayisi");
  s.clinicTreatmentsSold = save.loadInt("RestoranSatilanYemek");
  s.collectiblesPickedUp = save.loadInt("ToplananOtomat");
  s.highestVarietyUpgradeCount = save.loadInt("EnCokUpgradeYapilanYer");
  s.taskChain.activeTaskKind = save.loadInt("Gorevsirasikimde");
  s.completedTaskCount = save.loadInt("Kacgorevtamamlandi");
  s.advertisingLevel = save.loadFloat("reklamyuzdesi");
  if (save.exists("Dilimiz")) s.language = save.loadInt("Dilimiz");
  if (save.exists("SetUserConsent")) game.ads().setPersonalizedConsent(save.loadBool("SetUserConsent"));
  s.mineStock.gold = save.loadInt("Maden_altin");
  s.mineStock.silver = save.loadInt("Maden_gumus");
  s.mineStock.ruby = save.loadInt("Maden_yakut");
  s.mineStock.bronze = save.loadInt("Maden_bronz");
  s.mineStock.iron = save.loadInt("Maden_demir");
  s.mineStock.copper = save.loadInt("Maden_bakir");
}

}  // namespace bc
