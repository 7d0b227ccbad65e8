/*
 * Compares the game's counters, stores, save and panels with one another and throws
 * AutoplayFailure at the first mismatch, so the checks after it in that second do not run.
 * everySecond() drives the four regular checks, while the tap and close-button ones are called
 * separately with what was observed. The save and queue checks remember when things last moved, so
 * they need calls with a steadily growing `now`. Each check is counted before it tests, so a
 * broken one is in checksRun() too.
 */
#include "app/lib/AutoplayChecks.h"

#include <cmath>
#include <cstdio>

#include "app/lib/AutoplayFailure.h"
#include "core/Game.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

// Cuts the fraction of a second: 3725.9 becomes 1:02:05.
std::string clockText(double seconds) {
  const long s = static_cast<long>(seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

[[noreturn]] void fail(double now, const std::string& what) {
  throw AutoplayFailure("at " + clockText(now) + " of play: " + what);
}

std::string money(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  return buf;
}

}  // namespace

void AutoplayChecks::everySecond(double now) {
  balances(now);
  visitors(now);
  queues(now);
  panels(now);
}

// Can be negative: with 100 tickets, 90 served and 15 on the farm, ten of the served are still
// walking out at least, and the result is -5.
std::int32_t AutoplayChecks::lostVisitors() const {
  const GameState& s = game_.state();
  return s.issuedTicketCount - s.servedVisitorCount - s.activeVisitorCount;
}

void AutoplayChecks::balances(double now) {
  ++checksRun_;
  const GameState& s = game_.state();
  // The tolerance grows with the balance: 5,000,000 may be off by 5, while balances below 1 get a
  // flat 0.000001.
  if (std::abs(s.money() - (s.moneyStore() + s.moneyStore2())) > kMoneyTolerance * std::max(1.0, std::abs(s.money())))
    fail(now, "money " + money(s.money()) + " is not the sum of its stores " + money(s.moneyStore()) + " + " +
                  money(s.moneyStore2()));
  // Crystals get no tolerance, here or against the save below.
  if (s.crystal() != s.crystalStore() + s.crystalStore2())
    fail(now, "crystals " + std::to_string(s.crystal()) + " are not the sum of their stores " +
                  std::to_string(s.crystalStore()) + " + " + std::to_string(s.crystalStore2()));
  // What the save holds is what a restart would load.
  platform::SaveStore& save = game_.save();
  // A key the save does not have yet is passed over, not reported.
  if (save.exists(keys::crystals) && save.loadInt(keys::crystals) != s.crystal())
    fail(now, "the save holds " + std::to_string(save.loadInt(keys::crystals)) + " crystals, the game " +
                  std::to_string(s.crystal()));
  // Money reaches the save at once from most earners and every 25 s from the
  // top bar: the saved text must keep following the balance.
  if (!save.exists(keys::money)) return;
  const std::string text = save.loadText(keys::money);
  bool ok = false;
  const double saved = moneyFromText(text, &ok);
  if (!ok) fail(now, "the saved money \"" + text + "\" is no number");
  // The clock restarts when the saved text changes, even if it still differs from the balance, or
  // when it matches closely enough. Only an unchanged, differing text ages: last in step at 100 s,
  // it passes at 130 s and fails at 131 s.
  if (text != lastSavedMoney_ || std::abs(saved - s.money()) <= 1e-9 * std::max(1.0, std::abs(s.money())) + 0.01)
    moneySavedAt_ = now;
  lastSavedMoney_ = text;
  if (now - moneySavedAt_ > kSaveFollowsSeconds)
    fail(now, "the save has held money " + money(saved) + " for " + std::to_string(static_cast<int>(now - moneySavedAt_)) +
                  " s while the game has " + money(s.money()));
}

void AutoplayChecks::visitors(double now) {
  ++checksRun_;
  const GameState& s = game_.state();
  // Counted on the farm from the entrance to the exit gate, served in
  // between: a served visitor walking out is in both counts, so the
  // difference may go below zero by those, never above by more than the few
  // who leave unserved.
  const std::int32_t lost = lostVisitors();
  // Whole-number division: 130 tickets allow 25 + 6 = 31. With 100 served and 10 on the farm, 20
  // are unaccounted for, which passes.
  const std::int32_t allowed = kLostVisitorsAllowed + s.issuedTicketCount / 20;
  if (s.activeVisitorCount < 0 || s.servedVisitorCount > s.issuedTicketCount || lost < -s.activeVisitorCount ||
      lost > allowed)
    fail(now, std::to_string(s.issuedTicketCount) + " tickets, " + std::to_string(s.servedVisitorCount) +
                  " served and " + std::to_string(s.activeVisitorCount) + " on the farm do not add up (" +
                  std::to_string(lost) + " unaccounted, at most " + std::to_string(allowed) + ")");
  // Everyone counted on the farm is a visitor there, not one back in its pool.
  const auto walking = static_cast<std::int32_t>(game_.componentsOfType(kVisitorBehaviour).size());
  // One-sided on purpose of the count: more visitors present than counted is accepted.
  if (s.activeVisitorCount > walking)
    fail(now, std::to_string(s.activeVisitorCount) + " visitors are counted on the farm but only " +
                  std::to_string(walking) + " are there");
}

void AutoplayChecks::queues(double now) {
  ++checksRun_;
  const GameState& s = game_.state();
  // An empty farm restarts the clock, so quiet time is not taken for a stuck queue. lastServed_
  // starts at -1, so a first count of 0 also lands here and sets the time.
  if (s.servedVisitorCount != lastServed_ || s.activeVisitorCount == 0) {
    lastServed_ = s.servedVisitorCount;
    lastServedAt_ = now;
    return;
  }
  if (now - lastServedAt_ > kFrozenSeconds)
    fail(now, "no visitor has paid for " + std::to_string(static_cast<int>(now - lastServedAt_)) + " s while " +
                  std::to_string(s.activeVisitorCount) + " are on the farm: a queue is stuck");
}

void AutoplayChecks::panels(double now) {
  ++checksRun_;
  const auto& breaks = game_.panels().invariantBreaks();
  // Only the first recorded break goes into the message.
  if (!breaks.empty()) fail(now, "panel invariant: " + breaks.front());
}

void AutoplayChecks::tapOpenedPanel(double now, const std::string& object, bool opened) {
  ++checksRun_;
  if (!opened) fail(now, "a tap on " + object + " with no panel open and the camera at rest opened no panel");
}

// Tests nothing itself: the call is the finding, so it must be made only once the close button has
// proved unreachable.
void AutoplayChecks::panelClosable(double now, const std::string& closeButton, const std::string& why) {
  ++checksRun_;
  fail(now, "soft lock: the open panel cannot be closed, its button " + closeButton + " is " + why);
}

void AutoplayChecks::tapOpenedNothing(double now, const std::string& object, bool panelFlag) {
  ++checksRun_;
  if (panelFlag) fail(now, "a tap on " + object + ", which has no panel, left the panel flag up");
}

}  // namespace bc
