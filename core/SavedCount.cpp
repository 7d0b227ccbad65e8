/*
 * Turns untrusted numbers, from the save or from text arguments, into values inside a range the
 * caller gives. Every range needs lo <= hi, which std::clamp requires.
 */
#include "core/SavedCount.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Game.h"
#include "platform/SaveStore.h"

namespace bc {

std::int32_t SavedCount::load(Game& game, const std::string& key, std::int32_t lo, std::int32_t hi) {
  const std::int32_t v = game.save().loadInt(key);
  if (v >= lo && v <= hi) return v;
  // With a range of 0 to 100, -5 becomes 0 and 250 becomes 100; the save keeps its old value.
  const std::int32_t kept = std::clamp(v, lo, hi);
  game.log().info("Loading: " + key + " holds " + std::to_string(v) + ", outside " + std::to_string(lo) + " to " +
                  std::to_string(hi) + "; read as " + std::to_string(kept));
  return kept;
}

std::int32_t SavedCount::loadOr(Game& game, const std::string& key, std::int32_t fallback, std::int32_t lo,
                                std::int32_t hi) {
  // The fallback is returned as given, neither clamped nor logged.
  return game.save().exists(key) ? load(game, key, lo, hi) : fallback;
}

double SavedCount::argument(const std::vector<std::string>& args, double fallback, double lo, double hi) {
  if (args.empty()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(args.front().c_str(), &end);
  // Text after a leading number is ignored, so "12abc" gives 12.
  if (end == args.front().c_str() || std::isnan(v)) return fallback;
  return std::clamp(v, lo, hi);
}

}  // namespace bc
