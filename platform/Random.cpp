#include "platform/Random.h"

namespace bc::platform {

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Multiply-shift reduction of a 32-bit draw; spans here are tiny, so the
  // bias (span / 2^32) is far below anything a player could notice.
  const std::uint64_t r = (static_cast<std::uint64_t>(next()) * span) >> 32;
  return static_cast<int>(lo + static_cast<std::int64_t>(r));
}

float Random::range(float lo, float hi) {
  // Dividing by 2^32 - 1 lets both ends be drawn.
  const double t = static_cast<double>(next()) / 4294967295.0;
  return static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
}

}  // namespace bc::platform
