#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace bc {

class Game;

// What the task chain's rules read: the tasks completed so far, the parking
// task's step, the age number and, per kind, the game's running total and the
// most the farm can ever reach (a car park has only so many places).
struct TaskChainInputs {
  std::int32_t completed = 0;    // Kacgorevtamamlandi
  std::int32_t parkingStep = 1;  // otoparkgorevsayisi
  std::int32_t age = 1;          // AgeNumarasi
  std::array<std::int32_t, 6> totals{};
  std::array<std::int32_t, 6> reach{};
};

// The six kinds of task that follow one another (serve visitors, parking,
// veterinary services, shore crystals, warehouse capacity, barn upgrades),
// their growing targets and what each pays. Kinds are numbered 1 to 6.
class TaskChain {
 public:
  static constexpr std::int32_t kKinds = 6;
  static constexpr std::int32_t kNoReach = 2'147'483'647;
  struct Kind {
    const char* titleKey;
    const char* subtitleKey;
    const char* icon;
    std::int32_t cap;
    std::int32_t crystals;
  };
  static const Kind& kind(std::int32_t k);

  // A saved kind outside 1..6 (an old save, a hand edit) starts the chain over.
  static std::int32_t normalised(std::int32_t k) { return k >= 1 && k <= kKinds ? k : 1; }
  static std::int32_t next(std::int32_t k) { return normalised(k) % kKinds + 1; }

  // The total the task of kind k asks for, in integer division by the age.
  // Large counts from a long game do not overflow: the target stops at the
  // largest 32-bit value.
  static std::int32_t target(std::int32_t k, const TaskChainInputs& in);
  static std::int32_t total(std::int32_t k, const TaskChainInputs& in) { return in.totals[idx(k)]; }
  // A kind that can never be collected is skipped: its total has reached the
  // cap, or its target lies at or past the cap (the button takes target <=
  // total < cap), or beyond what the farm can reach.
  static bool capped(std::int32_t k, const TaskChainInputs& in);
  static bool collectable(std::int32_t k, const TaskChainInputs& in);
  // The first kind from `from` on, wrapping after 6, that is not capped; at
  // most six kinds are looked at. None when every kind is capped: the chain
  // is finished for this farm.
  static std::optional<std::int32_t> firstOpen(std::int32_t from, const TaskChainInputs& in);

  // The running totals as the game keeps them; parkingReach is the car
  // park's places in the farm's layout.
  static TaskChainInputs read(Game& game, std::int32_t parkingStep, std::int32_t parkingReach);

 private:
  static std::size_t idx(std::int32_t k) { return static_cast<std::size_t>(normalised(k) - 1); }
};

}  // namespace bc
