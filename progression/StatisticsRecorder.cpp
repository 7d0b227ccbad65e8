/*
 * Samples the game's running totals once a minute of play and saves the history after each sample.
 * start restores the saved history and notes the current totals; update counts frame time and
 * calls sample, which records the change and moves the noted totals on.
 */
#include "progression/StatisticsRecorder.h"

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

void StatisticsRecorder::start() {
  platform::SaveStore& save = game().save();
  // Text that does not parse leaves the history empty.
  if (save.exists(keys::statisticsHistory))
    if (auto h = StatisticsHistory::fromText(save.loadText(keys::statisticsHistory))) history = std::move(*h);
  // Without these starting values the first sample would count everything earned before this run.
  lastMoneyEarned_ = game().state().totalMoneyEarned;
  lastServed_ = game().state().servedVisitorCount;
}

void StatisticsRecorder::update() {
  secondsIntoMinute += time().deltaTime;
  if (secondsIntoMinute < kSampleSeconds) return;
  // Keeps the remainder: 60.02 seconds leaves 0.02 for the next minute.
  secondsIntoMinute -= kSampleSeconds;
  sample();
}

void StatisticsRecorder::sample() {
  const GameState& s = game().state();
  StatisticsHistory::Sample m;
  // From 500 to 530 the minute earned 30; from 500 down to 30 it also counts as 30.
  m.moneyEarned = s.totalMoneyEarned >= lastMoneyEarned_ ? s.totalMoneyEarned - lastMoneyEarned_ : s.totalMoneyEarned;
  m.visitorsServed = s.servedVisitorCount >= lastServed_ ? s.servedVisitorCount - lastServed_ : s.servedVisitorCount;
  m.reputation = s.reputation();
  lastMoneyEarned_ = s.totalMoneyEarned;
  lastServed_ = s.servedVisitorCount;
  history.addMinute(m);
  game().save().saveText(keys::statisticsHistory, history.toText());
}

}  // namespace bc
