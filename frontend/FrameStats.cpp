/*
 * Adds up frame counts in an open row and, once a second has passed, turns the sums into averages
 * and stores the row. write prints the stored rows.
 */
#include "frontend/FrameStats.h"

#include <cstdio>
#include <fstream>

namespace bc::frontend {

void FrameStats::close() {
  // Without frames there is nothing to average, and n would be zero.
  if (open_.frames == 0) return;
  const double n = open_.frames;
  Row r = open_;
  r.drawCalls /= n;
  r.vertices /= n;
  r.visuals /= n;
  r.culled /= n;
  rows_.push_back(r);
  open_ = {};
}

void FrameStats::frame(double seconds, const Frame& f) {
  if (start_ < 0) start_ = rowStart_ = seconds;
  // The frame that crosses the second opens the next row, which starts at that frame's time. A
  // long pause therefore leaves no empty rows.
  if (seconds - rowStart_ >= 1.0) {
    close();
    rowStart_ = seconds;
  }
  open_.second = seconds - start_;
  open_.frames += 1;
  open_.drawCalls += f.drawCalls;
  open_.vertices += static_cast<double>(f.vertices);
  open_.visuals += f.visuals;
  open_.culled += f.culled;
}

bool FrameStats::write(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  if (!out) return false;
  out << "second\tframes\tdraw_calls\tvertices\tvisuals\tculled\n";
  // The second still open when the window closed is partial: left out.
  char line[160];
  for (const auto& r : rows_) {
    std::snprintf(line, sizeof line, "%.2f\t%d\t%.1f\t%.0f\t%.1f\t%.1f\n", r.second, r.frames, r.drawCalls, r.vertices,
                  r.visuals, r.culled);
    out << line;
  }
  // The stream's state also reports a write that failed midway.
  return static_cast<bool>(out);
}

}  // namespace bc::frontend
