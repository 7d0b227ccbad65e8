#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Vec.h"

namespace bc {

class Balances;

// Shared fields of the settings screen (MenuGeneralSettings): 0 on, 1 off.
struct MenuGeneralSettingsShared {
  std::int32_t EfektOnOf = 0;
  std::int32_t NotificationDurum = 0;
};

// The mine's shared stock (Maden), loaded at boot and carried by the age
// transition.
struct MadenShared {
  std::int32_t MadenHakki = 0;
  std::int32_t gumus = 0;
  std::int32_t altin = 0;
  std::int32_t bakir = 0;
  std::int32_t demir = 0;
  std::int32_t bronz = 0;
  std::int32_t yakut = 0;
};

// The task chain panel's shared position (GorevUi).
struct GorevUiShared {
  std::int32_t aktifgorev = 0;
};

// The camera's shared zoom factor of the graphics preset; boot and the
// presets set it before any camera reads it.
struct CameraShared {
  float zoomKatlangac = 0.8f;
};

// Everything the game's behaviours share across scenes: the GameManager
// record (balances, counters, multipliers, settings mirrors, the panel flag)
// and the few shared fields of other classes that boot fills.
//
// The three balances and their stores are read here and changed only through
// Balances, so that every change follows one of the earning and spending
// rules and the invariant balance = first store + second store holds.
class GameState {
 public:
  // ---- balances (read only; see Balances) ----
  double Para() const { return Para_; }
  double ParaDeposu() const { return ParaDeposu_; }
  double ParaDeposu2() const { return ParaDeposu2_; }
  std::int32_t Crystal() const { return Crystal_; }
  std::int32_t CrystalDeposu() const { return CrystalDeposu_; }
  std::int32_t CrystalDeposu2() const { return CrystalDeposu2_; }
  double Reputation() const { return Reputation_; }
  double ReputationDeposu() const { return ReputationDeposu_; }
  double ReputationDeposu2() const { return ReputationDeposu2_; }

  // ---- progress and counters ----
  std::int32_t AcilanToplamBolge = 0;
  std::int32_t AgeNumarasi = 0;
  float AgeKatlangac = 0;
  std::int32_t HizmetverileninsanSayisi = 0;
  std::int32_t SimdiyeKadarKesilenBilet = 0;
  double SimdiyeKadarKazanilanPara = 0;
  std::int32_t AktifinsanSayisi = 0;
  std::int32_t SonAktifinsanSayisi = 0;
  std::int32_t parkyerisayisi = 0;
  std::int32_t kullanilanparkyeri = 0;
  std::int32_t KasaSayisi = 0;
  float ReklamYuzdesi = 0;
  std::int32_t SatilanToplamYemek = 0;
  std::int32_t ToplananToplamOtomat = 0;
  std::int32_t EnCokKacUpgradeYapildi = 0;
  std::int32_t Kacgorevtamamlandi = 0;
  double kazanchesaplaparasi = 0;
  std::string EnCokKazandiranisletme;
  // Nothing ever assigns these two; readers see 0.
  static constexpr std::int32_t ManagerKapasitesi = 0;
  static constexpr std::int32_t ShopKapasitesi = 0;

  // ---- multipliers (percentages as plain numbers) ----
  std::int32_t BoosterProccess = 1;
  std::int32_t KazancBooster = 1;
  float PermanentProccess = 0;
  float PermanentKazanc = 0;
  float PermanentReputation = 0;
  float PermanentAdvertising = 0;
  float PermanentMusteriHizi = 0;
  float PermanentManagerHizi = 0;

  // ---- settings mirrors and shared flags ----
  std::int32_t Language = 0;  // 0 until the player has chosen
  std::int32_t Rated = 0;
  std::int32_t GuideDone = 0;
  platform::Vec2 telefonResolution;
  bool PageAcildi = false;

  // ---- shared fields of other classes ----
  MenuGeneralSettingsShared settings;
  MadenShared maden;
  GorevUiShared gorevUi;
  CameraShared camera;

  // ---- the save file as boot found it ----
  // Set when the save file was damaged and replaced by a backup or a new
  // game, so the main screen can tell the player; the text says what happened.
  bool saveDamaged = false;
  std::string saveDamageReport;

  // Age multiplier of a saved age (AktifAge 1..7); none for any other age,
  // which leaves AgeKatlangac as it was.
  static std::optional<float> ageMultiplierFor(std::int32_t aktifAge);

  // Every field as (name, JSON text), for the script "state" query.
  void describe(std::vector<std::pair<std::string, std::string>>& out) const;

 private:
  friend class Balances;
  double Para_ = 0;
  double ParaDeposu_ = 0;
  double ParaDeposu2_ = 0;
  std::int32_t Crystal_ = 0;
  std::int32_t CrystalDeposu_ = 0;
  std::int32_t CrystalDeposu2_ = 0;
  double Reputation_ = 0;
  double ReputationDeposu_ = 0;
  double ReputationDeposu2_ = 0;
};

}  // namespace bc
