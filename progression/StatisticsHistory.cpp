/*
 * Keeps the play history in two queues, recent minutes and older hours, and turns it into dated
 * spans or save text and back. addMinute is the only step that grows it: a full hour of surplus
 * minutes is folded into one hour sample, and the oldest hour falls off past the limit. No start
 * times are stored; spans works them out from the count of minutes played, so that count and the
 * queues must stay in step.
 */
#include "progression/StatisticsHistory.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace bc {

namespace {

// fromText refuses text with another version, so a change of format needs a new value here.
constexpr const char* kVersion = "1";

// Seven significant digits are plenty for a graph and keep the save small.
void write(std::string& out, const StatisticsHistory::Sample& s) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.7g,%d,%.7g;", s.moneyEarned, s.visitorsServed, s.reputation);
  out += buf;
}

bool finite(double v) { return std::isfinite(v); }

// "money,visitors,reputation;" repeated; false on anything else.
bool read(const std::string& part, std::deque<StatisticsHistory::Sample>& out, std::size_t bound) {
  std::size_t at = 0;
  while (at < part.size()) {
    const std::size_t end = part.find(';', at);
    if (end == std::string::npos) return false;
    StatisticsHistory::Sample s;
    int used = 0;
    const std::string item = part.substr(at, end - at);
    // %n stores how many characters were read and does not add to the result of 3. Comparing it
    // with the item's size rejects trailing text such as "1,2,3x". The finite tests are needed
    // because %lf also accepts "inf" and "nan".
    if (std::sscanf(item.c_str(), "%lf,%d,%lf%n", &s.moneyEarned, &s.visitorsServed, &s.reputation, &used) != 3 ||
        static_cast<std::size_t>(used) != item.size() || !finite(s.moneyEarned) || !finite(s.reputation))
      return false;
    out.push_back(s);
    // Checked inside the loop so that an oversized text stops early.
    if (out.size() > bound) return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

void StatisticsHistory::addMinute(const Sample& s) {
  minutes_.push_back(s);
  minutesPlayed_ += 1;
  // Folding waits for 2880 + 60 = 2940 minutes and then takes 60, so between calls the queue holds
  // at most 2939.
  if (minutes_.size() < kMinuteSamples + kMinutesPerHour) return;
  Sample hour;
  for (std::size_t k = 0; k < kMinutesPerHour; ++k) {
    hour.moneyEarned += minutes_.front().moneyEarned;
    hour.visitorsServed += minutes_.front().visitorsServed;
    // Reputation is a level, not an amount, so the hour keeps its last minute's value while money
    // and visitors add up.
    hour.reputation = minutes_.front().reputation;
    minutes_.pop_front();
  }
  hours_.push_back(hour);
  if (hours_.size() > kHourSamples) hours_.pop_front();
}

std::deque<StatisticsHistory::Span> StatisticsHistory::spans() const {
  std::deque<Span> out;
  // The start of the oldest kept sample: after 2940 minutes there are 2880 minutes and one hour,
  // so it is 0. Once hours have been dropped it is above 0.
  std::int64_t at = minutesPlayed_ - static_cast<std::int64_t>(minutes_.size() + hours_.size() * kMinutesPerHour);
  for (const Sample& h : hours_) {
    out.push_back({at, static_cast<std::int32_t>(kMinutesPerHour), h});
    at += static_cast<std::int64_t>(kMinutesPerHour);
  }
  for (const Sample& m : minutes_) out.push_back({at++, 1, m});
  return out;
}

std::string StatisticsHistory::toText() const {
  std::string out = std::string(kVersion) + "|" + std::to_string(minutesPlayed_) + "|";
  for (const Sample& s : hours_) write(out, s);
  out += "|";
  for (const Sample& s : minutes_) write(out, s);
  return out;
}

std::optional<StatisticsHistory> StatisticsHistory::fromText(const std::string& text) {
  std::string parts[4];
  std::size_t at = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    // The fourth part runs to the end of the text; an extra "|" lands in it and makes read fail.
    const std::size_t end = k < 3 ? text.find('|', at) : text.size();
    if (end == std::string::npos) return std::nullopt;
    parts[k] = text.substr(at, end - at);
    at = end + 1;
  }
  if (parts[0] != kVersion) return std::nullopt;
  StatisticsHistory h;
  try {
    std::size_t used = 0;
    // stoll throws on empty or out-of-range text, and used catches characters left after the
    // number.
    h.minutesPlayed_ = std::stoll(parts[1], &used);
    if (used != parts[1].size()) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // The minute limit is 2939, the most addMinute leaves behind; a lower one would refuse a history
  // saved just before a fold.
  if (!read(parts[2], h.hours_, kHourSamples) || !read(parts[3], h.minutes_, kMinuteSamples + kMinutesPerHour - 1))
    return std::nullopt;
  // The played minutes cover at least what is kept.
  if (h.minutesPlayed_ < static_cast<std::int64_t>(h.minutes_.size() + h.hours_.size() * kMinutesPerHour))
    return std::nullopt;
  return h;
}

}  // namespace bc
