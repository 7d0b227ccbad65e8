/*
 * Decides, without keeping state of its own, which task is current and whether it can be paid.
 * read copies the game's counters into TaskChainInputs, target turns that snapshot into an amount
 * to reach, capped and collectable compare the amount with the running total, and firstOpen walks
 * the kinds in a ring. The kind number indexes the tables here as well as the arrays in the
 * snapshot, so their order must agree.
 */
#include "progression/TaskChain.h"

#include <algorithm>
#include <limits>

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "facilities/Barn.h"

namespace bc {

namespace {

constexpr TaskChain::Kind kKindTable[TaskChain::kKinds] = {
    {"satisgorevtitle", "satisgorevsubtitle", "ui/visitor", 10000, 7},
    {"otoparkgorevtitle", "otoparkgorevsubtitle", "icons/speed", 100, 10},
    {"satilanyemegorevktitle", "satilanyemekgorevsubtitle", "icons/leaders", 10000, 10},
    {"toplananotomatgorevtitle", "toplananotomatgorevsubtitle", "Tasicons/yakut", 10000, 12},
    {"sepetgorevtitle", "sepetgorevsubtitle", "icons/barn", 70, 12},
    {"encokupgradegorevtitle", "encokupgradegorevsubtitle", "icons/permanent", 10000, 8},
};

// Per kind: the target is (steps x per + per) / age, or for parking
// (parking step x 10) / age.
constexpr std::int64_t kPerStep[TaskChain::kKinds] = {20, 10, 15, 5, 3, 30};

}  // namespace

const TaskChain::Kind& TaskChain::kind(std::int32_t k) { return kKindTable[idx(k)]; }

std::int32_t TaskChain::target(std::int32_t k, const TaskChainInputs& in) {
  k = normalised(k);
  const std::int64_t per = kPerStep[idx(k)];
  // Parking counts its own step, the other kinds the tasks completed plus the current one. With 4
  // completed at age 2, kind 1 asks for 5 x 20 / 2 = 50. Widening before the + 1 keeps the largest
  // count from wrapping.
  const std::int64_t steps = k == 2 ? std::max<std::int64_t>(in.parkingStep, 0) : std::int64_t{in.completed} + 1;
  const std::int64_t age = std::max<std::int32_t>(in.age, 1);
  const std::int64_t t = std::max<std::int64_t>(steps, 0) * per / age;
  return static_cast<std::int32_t>(std::min<std::int64_t>(t, std::numeric_limits<std::int32_t>::max()));
}

bool TaskChain::capped(std::int32_t k, const TaskChainInputs& in) {
  const std::int32_t cap = kind(k).cap;
  const std::int32_t t = target(k, in);
  // The reach test is strict: a car park of 30 places can still meet a target of 30, but not one
  // of 40.
  return total(k, in) >= cap || t >= cap || t > in.reach[idx(k)];
}

bool TaskChain::collectable(std::int32_t k, const TaskChainInputs& in) {
  return !capped(k, in) && target(k, in) <= total(k, in);
}

std::optional<std::int32_t> TaskChain::firstOpen(std::int32_t from, const TaskChainInputs& in) {
  std::int32_t k = normalised(from);
  // Starting from 5, the order is 5, 6, 1, 2, 3, 4.
  for (std::int32_t looked = 0; looked < kKinds; ++looked, k = next(k))
    if (!capped(k, in)) return k;
  return std::nullopt;
}

TaskChainInputs TaskChain::read(Game& game, std::int32_t parkingStep, std::int32_t parkingReach) {
  const GameState& s = game.state();
  TaskChainInputs in;
  in.completed = s.completedTaskCount;
  in.parkingStep = parkingStep;
  in.age = s.currentAge;
  // The warehouse capacity is the barn's once it has loaded; before that (the
  // first frame of a farm) the saved value, which the barn will load.
  const BarnShared& barn = game.shared<BarnShared>();
  const std::int32_t warehouse = barn.currentBarn.get()
                                     ? barn.baleCapacity
                                     : SavedCount::loadOr(game, keys::baleCapacity, 100, 0, SavedCount::kMaxTotal);
  in.totals = {s.servedVisitorCount,   s.ownedParkingSpaces, s.clinicTreatmentsSold,
               s.collectiblesPickedUp, warehouse,            s.highestVarietyUpgradeCount};
  // Only parking gets a limit from the farm; no 32-bit target can exceed kNoReach.
  in.reach.fill(kNoReach);
  in.reach[1] = parkingReach;
  return in;
}

}  // namespace bc
