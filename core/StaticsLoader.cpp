/*
 * Copies saved values into the game state and the balances. Counters are read as integers straight
 * from the save, while money-like values pass through a text parser that logs bad input and lets
 * loading go on. Some settings are touched only when their key exists. Nothing is written back to
 * the save.
 */
#include "core/StaticsLoader.h"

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

void StaticsLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  Balances& balances = game.balances();

  // The key strings are the save format and often differ from the field names, as with Feedlendi
  // for Rated; changing one loses the value in existing saves.
  s.AcilanToplamBolge = save.loadInt("AcilanToplamBolge");
  s.SimdiyeKadarKazanilanPara = loadMoneyText(game, "SimdiyeKadarKazanilanPara");
  s.SimdiyeKadarKesilenBilet = save.loadInt("SimdiyeKadarKesilenBilet");
  balances.loadMoney(loadMoneyText(game, "Para"));
  balances.loadCrystals(save.loadInt("CRYSTAL"));
  s.HizmetverileninsanSayisi = save.loadInt("HizmetverileninsanSayisi");
  balances.loadReputation(loadMoneyText(game, "Reputation"));
  s.SonAktifinsanSayisi = save.loadInt("Soninsansayisi");
  s.Rated = save.loadInt("Feedlendi");
  s.AgeNumarasi = save.loadInt("AktifAge");
  s.KasaSayisi = save.loadInt("KasaSayisi");
  // Not read from the save: the count starts again at 0 with each load.
  s.kullanilanparkyeri = 0;
  s.parkyerisayisi = save.loadInt("parkyerisayisi");
  s.SatilanToplamYemek = save.loadInt("RestoranSatilanYemek");
  s.ToplananToplamOtomat = save.loadInt("ToplananOtomat");
  s.EnCokKacUpgradeYapildi = save.loadInt("EnCokUpgradeYapilanYer");
  s.gorevUi.aktifgorev = save.loadInt("Gorevsirasikimde");
  s.Kacgorevtamamlandi = save.loadInt("Kacgorevtamamlandi");
  s.ReklamYuzdesi = save.loadFloat("reklamyuzdesi");
  // Without a saved choice the current language stays as it is.
  if (save.exists("Dilimiz")) s.Language = save.loadInt("Dilimiz");
  // Consent is passed on only if an answer was stored, so a missing key is not reported as a
  // refusal.
  if (save.exists("SetUserConsent")) game.ads().setPersonalizedConsent(save.loadBool("SetUserConsent"));
  s.maden.altin = save.loadInt("Maden_altin");
  s.maden.gumus = save.loadInt("Maden_gumus");
  s.maden.yakut = save.loadInt("Maden_yakut");
  s.maden.bronz = save.loadInt("Maden_bronz");
  s.maden.demir = save.loadInt("Maden_demir");
  s.maden.bakir = save.loadInt("Maden_bakir");
}

}  // namespace bc
