#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace bc {

// One sample of a farm's pacing, taken at a moment of play.
struct PacingSample {
  double minute = 0;             // simulated minutes since the farm began
  double money = 0;              // balance
  double earned = 0;             // money earned so far
  double incomePerMinute = 0;    // earned over the last minute
  std::int32_t served = 0;       // visitors served so far
  std::int32_t onFarm = 0;       // visitors on the farm now
  std::int32_t stations = 0;     // stations open
  std::int32_t upgrades = 0;     // purchases other than stations so far
};

// A station bought, and when.
struct PacingMark {
  double minute = 0;
  std::int32_t station = 0;
  double price = 0;
};

// The pacing of one run over time, for a designer: the samples and the
// station purchases, written as CSV.
class PacingLog {
 public:
  void add(const PacingSample& s) { samples_.push_back(s); }
  void mark(const PacingMark& m) { marks_.push_back(m); }
  const std::vector<PacingSample>& samples() const { return samples_; }
  const std::vector<PacingMark>& marks() const { return marks_; }

  // A header line, then one line per sample.
  void writeCsv(std::ostream& out) const;
  static std::string csvHeader();

 private:
  std::vector<PacingSample> samples_;
  std::vector<PacingMark> marks_;
};

}  // namespace bc
