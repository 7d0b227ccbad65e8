#pragma once

#include <cstdint>
#include <optional>

namespace bc {

// The numbers of a station's economy as functions of plain values: what a
// service earns, how long it takes, what the station, its upgrades and its
// workers cost and what a milestone changes. The station and its upgrade
// panel gather the inputs and call these. Types and the order of operations
// are the game's own (a value the game forms in 32-bit float is formed so
// here), so a result is the same to the bit wherever it is computed.
class StationEconomy {
 public:
  // Processing seconds never go below this, however many bonuses apply; the
  // wait-time upgrade stops once the unfloored time reaches it.
  static constexpr float kProcessSecondsFloor = 0.7f;

  struct Prices {
    double station = 0;     // purchase price
    double workerBase = 0;  // what the worker price is a multiple of
  };
  // The prices of the station at sibling index `index`, from the price
  // table; none past the table (those stations keep their scene's prices).
  static std::optional<Prices> prices(std::int32_t index, std::int32_t age, float ageMultiplier);

  struct StartingNumbers {
    float processSeconds = 0;  // what a newly bought station starts with
    double fixedEarnings = 0;
    double baseEarnings = 0;
  };
  static StartingNumbers startingNumbers(std::int32_t index, float ageMultiplier);

  struct EarningsInputs {
    double baseEarnings = 0;
    float varietyFactor = 1;
    double milestoneEarnings = 0;
    float ageMultiplier = 1;
    std::int32_t earningsBoost = 1;  // 2 while the earnings boost runs
    float permanentEarnings = 0;     // permanent bonus, percent
    float marketFactor = 1;          // of the station's animal kind
    float gemEarningsFactor = 1;
  };
  // What one service at a bought station earns.
  static double earningsPerService(const EarningsInputs& in);

  struct SpeedInputs {
    float baseSeconds = 0;        // processing or birth seconds before bonuses
    float permanentSpeed = 0;     // permanent bonus, percent
    float gemSpeedTerm = 1;
    std::int32_t speedBoost = 1;  // 10 while the speed boost runs
  };
  struct ProcessSeconds {
    float seconds = 0;    // floored at kProcessSecondsFloor
    float unfloored = 0;  // what the wait-time upgrade's limit looks at
  };
  static ProcessSeconds processSeconds(const SpeedInputs& in);
  // Seconds per birth: the same bonuses, with no floor.
  static float birthSeconds(const SpeedInputs& in);

  struct StepPriceInputs {
    double basePrice = 0;
    float priceFactor = 1;  // the farm's upgrade price factor
    std::int32_t stepsBought = 0;
    std::int32_t row = 1;
    std::int32_t stationNumber = 0;
  };
  // Price of the next wait-time or variety step.
  static double stepPrice(const StepPriceInputs& in);
  // Price of the next worker when `workers` work at the station.
  static double workerPrice(double workerBase, std::int32_t workers);

  // What a milestone changes at a station.
  struct MilestoneNumbers {
    std::int32_t milestonesPassed = 0;
    double milestoneEarnings = 0;  // flat money added to every service
    std::int32_t multiplier = 0;   // twice the milestone row last reached
    std::int32_t foodCapacity = 0;
    std::int32_t youngAnimalCap = 0;
    float birthSeconds = 0;
  };
  // The numbers after the milestone of row `row` is reached.
  static MilestoneNumbers afterMilestone(const MilestoneNumbers& before, std::int32_t row);
  // The money the next milestone adds per service, as the panel shows it.
  static std::int32_t nextMilestoneReward(std::int32_t milestonesPassed);
  // Width of the milestone band for a row; row 3 keeps the band it finds.
  static std::int32_t milestoneBand(std::int32_t row, std::int32_t current);
};

}  // namespace bc
