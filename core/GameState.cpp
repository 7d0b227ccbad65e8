/*
 * Maps a saved age to its multiplier and reports the shared state as pairs of a name and JSON
 * text. Game registers describe() as its first state describer, so these pairs come ahead of those
 * that other subsystems append. The balances are read straight from the private members and
 * nothing is changed.
 */
#include "core/GameState.h"

#include <nlohmann/json.hpp>

namespace bc {

// The steps are uneven, so this is a table and not a formula: ages 1 to 3 give 1, 3 and 5, then
// each age adds one, up to 9 at age 7.
std::optional<float> GameState::ageMultiplierFor(std::int32_t savedAge) {
  switch (savedAge) {
    case 1: return 1.0f;
    case 2: return 3.0f;
    case 3: return 5.0f;
    case 4: return 6.0f;
    case 5: return 7.0f;
    case 6: return 8.0f;
    case 7: return 9.0f;
    // Covers 0, negative numbers and anything above 7; the caller must test the result before
    // using it.
    default: return std::nullopt;
  }
}

void GameState::describe(std::vector<std::pair<std::string, std::string>>& out) const {
  // Names come from saved text, which may hold bytes that are not UTF-8.
  auto put = [&out](const char* name, const nlohmann::json& v) {
    // The arguments ask for compact output on one line, with non-ASCII characters left as they
    // are. The replace handler puts a replacement character in place of invalid bytes; the default
    // handler would throw and end the query. Text values come out with their quotes, numbers and
    // flags without.
    out.emplace_back(name, v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  };
  // Each balance is followed by its two stores, so a reader of the query can check that the stores
  // add up to it.
  put("Para", money_);
  put("ParaDeposu", moneyStore_);
  put("ParaDeposu2", moneyStore2_);
  put("Crystal", crystal_);
  put("CrystalDeposu", crystalStore_);
  put("CrystalDeposu2", crystalStore2_);
  put("Reputation", reputation_);
  put("ReputationDeposu", reputationStore_);
  put("ReputationDeposu2", reputationStore2_);

  put("AcilanToplamBolge", openedStationCount);
  put("AcilanToplamEser", openedMonumentCount);
  put("AgeNumarasi", currentAge);
  put("AgeKatlangac", ageMultiplier);
  put("HizmetverileninsanSayisi", servedVisitorCount);
  put("SimdiyeKadarKesilenBilet", issuedTicketCount);
  put("SimdiyeKadarKazanilanPara", totalMoneyEarned);
  put("AktifinsanSayisi", activeVisitorCount);
  put("SonAktifinsanSayisi", lastFreeParkingSpaces);
  put("parkyerisayisi", ownedParkingSpaces);
  put("kullanilanparkyeri", occupiedParkingSpaces);
  put("KasaSayisi", cashDeskCount);
  put("ReklamYuzdesi", advertisingLevel);
  put("SatilanToplamYemek", clinicTreatmentsSold);
  put("ToplananToplamOtomat", collectiblesPickedUp);
  put("EnCokKacUpgradeYapildi", highestVarietyUpgradeCount);
  put("Kacgorevtamamlandi", completedTaskCount);
  put("kazanchesaplaparasi", earningsTally);
  put("EnCokKazandiranisletme", topEarningStationName);
  put("ManagerKapasitesi", tourGuideCapacity);
  put("ShopKapasitesi", kFarmVisitorCapacity);

  put("BoosterProccess", speedBoost);
  put("KazancBooster", earningsBoost);
  put("PermanentProccess", permanentSpeed);
  put("PermanentKazanc", permanentEarnings);
  put("PermanentReputation", permanentReputation);
  put("PermanentAdvertising", permanentAdvertising);
  put("PermanentMusteriHizi", permanentVisitorSpeed);
  put("PermanentManagerHizi", permanentWorkerSpeed);

  put("Language", language);
  put("Rated", rated);
  put("GuideDone", guideDone);
  put("telefonResolution", nlohmann::json::array({deviceResolution.x, deviceResolution.y}));
  put("PageAcildi", panelOpen);

  put("EfektOnOf", settings.effectsOff);
  put("NotificationDurum", settings.notificationsOff);
  put("MadenHakki", mineStock.mineAttempts);
  // One nested object under a single name. The library's default object type sorts its keys, so
  // the text starts with altin, not gumus.
  put("Maden", nlohmann::json{{"gumus", mineStock.silver},
                              {"altin", mineStock.gold},
                              {"bakir", mineStock.copper},
                              {"demir", mineStock.iron},
                              {"bronz", mineStock.bronze},
                              {"yakut", mineStock.ruby}});
  put("aktifgorev", taskChain.activeTaskKind);
  put("zoomKatlangac", camera.zoomMultiplier);

  put("saveDamaged", saveDamaged);
  put("saveDamageReport", saveDamageReport);
}

}  // namespace bc
