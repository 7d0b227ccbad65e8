#pragma once

#include <iosfwd>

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
};

}  // namespace bc
