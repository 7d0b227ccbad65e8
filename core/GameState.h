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
  std::int32_t effectsOff = 0;
  std::int32_t notificationsOff = 0;
};

// The mine's shared stock (Maden), loaded at boot and carried by the age
// transition.
struct MineShared {
  std::int32_t mineAttempts = 0;
  std::int32_t silver = 0;
  std::int32_t gold = 0;
  std::int32_t copper = 0;
  std::int32_t iron = 0;
  std::int32_t bronze = 0;
  std::int32_t ruby = 0;
};

// The task chain panel's shared position (GorevUi).
struct TaskChainShared {
  std::int32_t activeTaskKind = 0;
};

// The camera's shared zoom factor of the graphics preset; boot and the
// presets set it before any camera reads it.
struct CameraShared {
  float zoomMultiplier = 0.8f;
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
  double money() const { return money_; }
  double moneyStore() const { return moneyStore_; }
  double moneyStore2() const { return moneyStore2_; }
  std::int32_t crystal() const { return crystal_; }
  std::int32_t crystalStore() const { return crystalStore_; }
  std::int32_t crystalStore2() const { return crystalStore2_; }
  double reputation() const { return reputation_; }
  double reputationStore() const { return reputationStore_; }
  double reputationStore2() const { return reputationStore2_; }

  // ---- progress and counters ----
  std::int32_t openedStationCount = 0;
  // Monuments open in this age; kept apart from the stations so the purchase
  // list, the destinations and the zone pieces count stations only.
  std::int32_t openedMonumentCount = 0;
  std::int32_t currentAge = 0;
  float ageMultiplier = 0;
  std::int32_t servedVisitorCount = 0;
  std::int32_t issuedTicketCount = 0;
  double totalMoneyEarned = 0;
  std::int32_t activeVisitorCount = 0;
  std::int32_t lastFreeParkingSpaces = 0;
  std::int32_t ownedParkingSpaces = 0;
  std::int32_t occupiedParkingSpaces = 0;
  std::int32_t cashDeskCount = 0;
  float advertisingLevel = 0;
  std::int32_t clinicTreatmentsSold = 0;
  std::int32_t collectiblesPickedUp = 0;
  std::int32_t highestVarietyUpgradeCount = 0;
  std::int32_t completedTaskCount = 0;
  double earningsTally = 0;
  std::string topEarningStationName;
  // Visitors a tour guide takes along: a value of the farm's layout, 0
  // outside a farm.
  std::int32_t tourGuideCapacity = 0;
  // Nothing ever assigns this one; readers see 0.
  static constexpr std::int32_t kFarmVisitorCapacity = 0;

  // ---- multipliers (percentages as plain numbers) ----
  std::int32_t speedBoost = 1;
  std::int32_t earningsBoost = 1;
  float permanentSpeed = 0;
  float permanentEarnings = 0;
  float permanentReputation = 0;
  float permanentAdvertising = 0;
  float permanentVisitorSpeed = 0;
  float permanentWorkerSpeed = 0;

  // ---- settings mirrors and shared flags ----
  std::int32_t language = 0;  // 0 until the player has chosen
  std::int32_t rated = 0;
  std::int32_t guideDone = 0;
  platform::Vec2 deviceResolution;
  bool panelOpen = false;

  // ---- shared fields of other classes ----
  MenuGeneralSettingsShared settings;
  MineShared mineStock;
  TaskChainShared taskChain;
  CameraShared camera;

  // ---- the save file as boot found it ----
  // Set when the save file was damaged and replaced by a backup or a new
  // game, so the main screen can tell the player; the text says what happened.
  bool saveDamaged = false;
  std::string saveDamageReport;

  // Age multiplier of a saved age (AktifAge 1..7); none for any other age,
  // which leaves ageMultiplier as it was.
  static std::optional<float> ageMultiplierFor(std::int32_t savedAge);

  // Every field as (name, JSON text), for the script "state" query.
  void describe(std::vector<std::pair<std::string, std::string>>& out) const;

 private:
  friend class Balances;
  double money_ = 0;
  double moneyStore_ = 0;
  double moneyStore2_ = 0;
  std::int32_t crystal_ = 0;
  std::int32_t crystalStore_ = 0;
  std::int32_t crystalStore2_ = 0;
  double reputation_ = 0;
  double reputationStore_ = 0;
  double reputationStore2_ = 0;
};

}  // namespace bc
