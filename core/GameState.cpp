#include "core/GameState.h"

#include <nlohmann/json.hpp>

namespace bc {

std::optional<float> GameState::ageMultiplierFor(std::int32_t aktifAge) {
  switch (aktifAge) {
    case 1: return 1.0f;
    case 2: return 3.0f;
    case 3: return 5.0f;
    case 4: return 6.0f;
    case 5: return 7.0f;
    case 6: return 8.0f;
    case 7: return 9.0f;
    default: return std::nullopt;
  }
}

void GameState::describe(std::vector<std::pair<std::string, std::string>>& out) const {
  auto put = [&out](const char* name, const nlohmann::json& v) { out.emplace_back(name, v.dump()); };
  put("Para", Para_);
  put("ParaDeposu", ParaDeposu_);
  put("ParaDeposu2", ParaDeposu2_);
  put("Crystal", Crystal_);
  put("CrystalDeposu", CrystalDeposu_);
  put("CrystalDeposu2", CrystalDeposu2_);
  put("Reputation", Reputation_);
  put("ReputationDeposu", ReputationDeposu_);
  put("ReputationDeposu2", ReputationDeposu2_);

  put("AcilanToplamBolge", AcilanToplamBolge);
  put("AgeNumarasi", AgeNumarasi);
  put("AgeKatlangac", AgeKatlangac);
  put("HizmetverileninsanSayisi", HizmetverileninsanSayisi);
  put("SimdiyeKadarKesilenBilet", SimdiyeKadarKesilenBilet);
  put("SimdiyeKadarKazanilanPara", SimdiyeKadarKazanilanPara);
  put("AktifinsanSayisi", AktifinsanSayisi);
  put("SonAktifinsanSayisi", SonAktifinsanSayisi);
  put("parkyerisayisi", parkyerisayisi);
  put("kullanilanparkyeri", kullanilanparkyeri);
  put("KasaSayisi", KasaSayisi);
  put("ReklamYuzdesi", ReklamYuzdesi);
  put("SatilanToplamYemek", SatilanToplamYemek);
  put("ToplananToplamOtomat", ToplananToplamOtomat);
  put("EnCokKacUpgradeYapildi", EnCokKacUpgradeYapildi);
  put("Kacgorevtamamlandi", Kacgorevtamamlandi);
  put("kazanchesaplaparasi", kazanchesaplaparasi);
  put("EnCokKazandiranisletme", EnCokKazandiranisletme);
  put("ManagerKapasitesi", ManagerKapasitesi);
  put("ShopKapasitesi", ShopKapasitesi);

  put("BoosterProccess", BoosterProccess);
  put("KazancBooster", KazancBooster);
  put("PermanentProccess", PermanentProccess);
  put("PermanentKazanc", PermanentKazanc);
  put("PermanentReputation", PermanentReputation);
  put("PermanentAdvertising", PermanentAdvertising);
  put("PermanentMusteriHizi", PermanentMusteriHizi);
  put("PermanentManagerHizi", PermanentManagerHizi);

  put("Language", Language);
  put("Rated", Rated);
  put("GuideDone", GuideDone);
  put("telefonResolution", nlohmann::json::array({telefonResolution.x, telefonResolution.y}));
  put("PageAcildi", PageAcildi);

  put("EfektOnOf", settings.EfektOnOf);
  put("NotificationDurum", settings.NotificationDurum);
  put("MadenHakki", maden.MadenHakki);
  put("Maden", nlohmann::json{{"gumus", maden.gumus},
                              {"altin", maden.altin},
                              {"bakir", maden.bakir},
                              {"demir", maden.demir},
                              {"bronz", maden.bronz},
                              {"yakut", maden.yakut}});
  put("aktifgorev", gorevUi.aktifgorev);
  put("zoomKatlangac", camera.zoomKatlangac);

  put("saveDamaged", saveDamaged);
  put("saveDamageReport", saveDamageReport);
}

}  // namespace bc
