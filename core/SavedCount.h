#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bc {

class Game;

// Counts read from the save. A damaged or hand-edited save can hold any
// 32-bit value, and the game adds to its counts and multiplies prices by
// them, so each count is kept to what play can reach before it is used. A
// value outside its range is logged and read as the nearest end.
class SavedCount {
 public:
  // Running totals (tickets, visitors served, stones held, crystals): far
  // beyond play, with room for every increment of a long session.
  static constexpr std::int32_t kMaxTotal = 1'000'000'000;
  // Levels and upgrade counts that enter prices and loops: far beyond what
  // any price lets a player buy.
  static constexpr std::int32_t kMaxLevel = 100'000;

  static std::int32_t load(Game& game, const std::string& key, std::int32_t lo, std::int32_t hi);
  // As load; fallback when the key is absent.
  static std::int32_t loadOr(Game& game, const std::string& key, std::int32_t fallback, std::int32_t lo,
                             std::int32_t hi);
  // The first numeric argument of a bound operation, clamped to [lo, hi];
  // fallback when there is none or it is not a number.
  static double argument(const std::vector<std::string>& args, double fallback, double lo, double hi);
};

}  // namespace bc
