#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace bc {

class PacingLog;

// Draws a pacing log as an SVG picture: money earned, the balance and the
// income per minute over time on a shared time axis, each scaled to its own
// peak (labelled), visitors served below, and a line at every station bought.
class PacingPlot {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 600;
  static void writeSvg(const PacingLog& log, std::ostream& out);

  // Several farms on shared axes: money earned above and visitors served
  // below, one colour per farm, so the spread of pacing shows at a glance.
  struct Farm {
    std::uint32_t seed = 0;
    const PacingLog* log = nullptr;
  };
  static void writeFarmsSvg(const std::vector<Farm>& farms, std::ostream& out);
};

}  // namespace bc
