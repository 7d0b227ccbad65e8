#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

class VetClinicPanel;

// What the visitors' destination list reads of the clinic: its queue length
// against its capacity, and which tables are taken. The loaded farm's: the
// next farm's clinic sets it again when it starts.
struct VetClinicShared {
  std::int32_t queueCapacity = 1;  // SiraSayisi
  std::int32_t queueLength = 0;    // aktifsira: admissions minus seatings
  std::array<bool, 5> tableTaken{};

  void clearSceneState() { *this = {}; }
};

// The veterinary clinic's building: its four upgrade lines (care, vet speed,
// queue, vets), the treatment time and earnings they give, and the tap that
// opens its panel. The treatment floor (VetTreatmentFloor) does the work.
class VetClinic : public GameBehaviour {
  BC_COMPONENT(VetClinic, "Restoran")
 public:
  static constexpr std::int32_t kCareLimit = 2410;   // care levels below this can be bought
  static constexpr std::int32_t kSpeedLimit = 2000;  // vet-speed levels below this can be bought
  static constexpr std::int32_t kQueueLimit = 30;
  static constexpr std::int32_t kVetLimit = 5;
  static constexpr std::int32_t kMilestoneBand = 30;  // care and speed milestones every 30 levels
  static constexpr float kShortestTreatment = 0.7f;
  static constexpr float kSpeedStep = 0.05f;  // seconds one vet-speed level takes off

  // ---- the four lines, as saved ----
  std::int32_t careLevel = 0;            // Cesitlilik
  std::int32_t vetCount = 1;             // CalisanSayisi
  std::int32_t speedLevel = 0;           // ProccessUpgKac
  float baseTreatmentSeconds = 40;       // ProccessTime
  double milestoneEarnings = 0;          // MegaUpgradeEklenenPara
  std::int32_t totalLevels = 0;          // genelupgradetoplami
  float unflooredTreatmentSeconds = 0;   // proccessHesaplayici

  // ---- from the scene ----
  double earningsPerCareLevel = 0;  // kazandirdigi_ilkPara
  double careBasePrice = 0, speedBasePrice = 0, queueBasePrice = 0, vetBasePrice = 0;

  std::array<platform::GameObject*, 5> vets{};  // _manager1 .. _manager5
  platform::GameObject* vetPlaceholders = nullptr;  // child i stands in for vet i + 1
  platform::GameObject* queueMarkers = nullptr;     // child i shows while the queue has room for i + 1
  platform::GameObject* panelObject = nullptr;
  platform::GameObject* panelCameraPoint = nullptr;
  platform::GameObject* hintHand = nullptr;
  VetClinicPanel* panel = nullptr;

  VetClinicShared& shared() const;
  std::int32_t queueCapacity() const;
  void setQueueCapacity(std::int32_t n);

  // Seconds one treatment takes now, never below kShortestTreatment.
  float treatmentSeconds();
  // What one treatment earns now.
  double earningsPerTreatment() const;
  // Earns one treatment into the money balance, with the earned total and a
  // served visitor's reputation, in one commit; `stationNumber` is the
  // station the animal came from (0 when unknown). Returns the amount.
  double earnTreatment(std::int32_t stationNumber);
  // Takes 0.05 s per step off the base treatment time, never below the
  // shortest treatment, and saves it.
  void shortenTreatment(std::int32_t steps);
  // The vet-speed line is full once another step would go below the floor.
  bool speedAtLimit() const;
  // A mega milestone reached its new row: every later treatment earns
  // 40 x row more, saved at once.
  void addMilestoneEarnings(std::int32_t row);
  void recountLevels();
  void showVets();
  void showQueueMarkers();

  // ---- prices of the next level of each line ----
  double carePrice(std::int32_t milestoneRow) const;
  double speedPrice(std::int32_t milestoneRow) const;
  double queuePrice() const;
  double vetPrice() const;
  // The lines' prices from their parts, for the panel and for tests.
  static double levelPrice(double base, std::int32_t age, std::int32_t level, std::int32_t row);
  static double queuePriceFor(double base, std::int32_t age, std::int32_t queueCapacity);
  static double vetPriceFor(double base, std::int32_t age, std::int32_t vetCount);

 protected:
  void awake() override;
  void start() override;
  void onTap() override;

 private:
  platform::Task tapped();
  void load();
  bool loaded_ = false;
};

}  // namespace bc
