#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace bc {

// The farm's figures over play time, for the statistics graph and the
// spreadsheet export: one sample a minute for the last two days of play and
// one an hour for four weeks before that; older hours are dropped. The
// bound keeps the save (which the cloud copy uploads) small.
class StatisticsHistory {
 public:
  struct Sample {
    double moneyEarned = 0;          // earned during the sample's span
    std::int32_t visitorsServed = 0;  // served during the span
    double reputation = 0;           // at the end of the span
  };
  // One sample of the history with the play minutes it covers.
  struct Span {
    std::int64_t firstMinute = 0;  // play minutes before the span began
    std::int32_t minutes = 0;
    Sample sample;
  };

  static constexpr std::size_t kMinuteSamples = 48 * 60;
  static constexpr std::size_t kMinutesPerHour = 60;
  static constexpr std::size_t kHourSamples = 28 * 24;

  // Adds the minute just played; the oldest minutes fold into an hour once a
  // whole hour of them is past the two days.
  void addMinute(const Sample& s);

  const std::deque<Sample>& minutes() const { return minutes_; }
  const std::deque<Sample>& hours() const { return hours_; }
  std::int64_t minutesPlayed() const { return minutesPlayed_; }
  // Every kept sample, oldest first, hours then minutes.
  std::deque<Span> spans() const;
  bool empty() const { return minutes_.empty() && hours_.empty(); }

  // The save's text, and back; nothing for text that is not a history.
  std::string toText() const;
  static std::optional<StatisticsHistory> fromText(const std::string& text);

 private:
  std::deque<Sample> minutes_;
  std::deque<Sample> hours_;
  std::int64_t minutesPlayed_ = 0;
};

}  // namespace bc
