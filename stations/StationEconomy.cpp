/*
 * Pure arithmetic for a station's prices, earnings, timings and milestones. Each function works
 * only from its arguments and the constant price table, so no call depends on an earlier one.
 * Where a value is formed in float and then widened to double, the casts and the order of
 * operations are part of the result.
 */
#include "stations/StationEconomy.h"

#include <algorithm>
#include <cmath>

namespace bc {

namespace {

// Base price and worker factor of stations 1..8 (station 0 is priced apart).
struct PriceRow {
  float base;
  double workerFactor;
};
// Row 0 only keeps row numbers equal to station indexes; prices() returns before reading it.
constexpr PriceRow kPrices[9] = {{0, 0},         {32000, 2},   {86000, 2},   {144000, 2},  {350000, 2},
                                 {1380000, 2},   {5940000, 3}, {8340000, 3}, {17400000, 4}};

}  // namespace

std::optional<StationEconomy::Prices> StationEconomy::prices(std::int32_t index, std::int32_t age,
                                                             float ageMultiplier) {
  Prices p;
  if (index == 0) {
    p.station = 20;
    p.workerBase = static_cast<double>(age) * 400;
    return p;
  }
  if (index < 1 || index > 8) return std::nullopt;
  // Formed in float, then widened. Index 1 with multiplier 1 gives 16000, and at age 1 a worker
  // base of 32000.
  const float price = ageMultiplier * 0.5f * kPrices[index].base;
  p.station = static_cast<double>(price);
  p.workerBase = p.station * kPrices[index].workerFactor * age;
  return p;
}

StationEconomy::StartingNumbers StationEconomy::startingNumbers(std::int32_t index, float ageMultiplier) {
  StartingNumbers n;
  n.processSeconds = static_cast<float>(index + 15);
  n.fixedEarnings = static_cast<double>(ageMultiplier * static_cast<float>(2 * index + 2));
  n.baseEarnings = n.fixedEarnings + index + 3;
  return n;
}

double StationEconomy::earningsPerService(const EarningsInputs& in) {
  // Only the base is truncated, before variety applies: base 11.9 at variety 1.5 and age
  // multiplier 1 gives 16.5, not 17.85.
  const float a = in.ageMultiplier * std::trunc(static_cast<float>(in.baseEarnings)) * in.varietyFactor;
  const double e = (in.milestoneEarnings + static_cast<double>(a)) * in.earningsBoost;
  // Milestone money is already inside e, so the boost and the percentage raise it too.
  const double f = e + e / 100 * in.permanentEarnings;
  return f * in.marketFactor * in.gemEarningsFactor;
}

StationEconomy::ProcessSeconds StationEconomy::processSeconds(const SpeedInputs& in) {
  const float p = in.baseSeconds;
  // The gem term and the boost are added, not multiplied: 20 seconds with 10 percent off and terms
  // 1 and 10 is 18 / 11, about 1.64.
  const float t = (p - p / 100.0f * in.permanentSpeed) / (in.gemSpeedTerm + static_cast<float>(in.speedBoost));
  return {std::max(t, kProcessSecondsFloor), t};
}

float StationEconomy::birthSeconds(const SpeedInputs& in) {
  return (in.baseSeconds - in.baseSeconds / 100.0f * in.permanentSpeed) /
         (in.gemSpeedTerm + static_cast<float>(in.speedBoost));
}

double StationEconomy::stepPrice(const StepPriceInputs& in) {
  // Base 100, factor 1, 2 steps bought, row 1 and station number 3 give 100 * 6 + 2 = 602.
  return in.basePrice * static_cast<double>(in.priceFactor) *
             static_cast<double>(in.stepsBought + in.row + in.stationNumber) +
         static_cast<double>(in.stepsBought);
}

double StationEconomy::workerPrice(double workerBase, std::int32_t workers) {
  return workerBase * static_cast<double>(workers * 10);
}

StationEconomy::MilestoneNumbers StationEconomy::afterMilestone(const MilestoneNumbers& before, std::int32_t row) {
  MilestoneNumbers n = before;
  // Must match nextMilestoneReward(): the first milestone adds 40, the second 60.
  const float added = static_cast<float>(before.milestonesPassed + 1) * 20.0f + 20.0f;
  n.milestoneEarnings += added;
  // Replaced, not accumulated, unlike the fields around it.
  n.multiplier = 2 * row;
  n.milestonesPassed += 1;
  n.foodCapacity += 20;
  // The last raise is from 11 to 12.
  if (n.youngAnimalCap <= 11) n.youngAnimalCap += 1;
  if (n.birthSeconds > 1) n.birthSeconds -= 0.05f;
  return n;
}

std::int32_t StationEconomy::nextMilestoneReward(std::int32_t milestonesPassed) { return milestonesPassed * 20 + 40; }

std::int32_t StationEconomy::milestoneBand(std::int32_t row, std::int32_t current) {
  if (row < 3) return 20;
  if (row == 3) return current;
  if (row <= 5) return 40;
  return 50;
}

}  // namespace bc
