#pragma once

#include <cstdint>
#include <string>

namespace bc {

class Game;

// What the autoplay player checks once a simulated second. Each check that
// breaks throws AutoplayFailure with a sentence saying what broke and when.
class AutoplayChecks {
 public:
  // Visitors who got a ticket and are neither served nor on the farm: the
  // few who turn back (no free parking, nothing left to see) and those in
  // between, a bill paid but not yet counted. More than this is visitors
  // lost by the game.
  static constexpr std::int32_t kLostVisitorsAllowed = 25;  // plus one in twenty tickets
  // The visitor's behaviour by its registered name, as scripts address it.
  static constexpr const char* kVisitorBehaviour = "insan";
  // A farm with visitors on it and no visitor paying for this long is stuck.
  static constexpr double kFrozenSeconds = 180;
  // Money and crystals may differ from the sum of their stores by rounding.
  static constexpr double kMoneyTolerance = 1e-6;
  // The top bar saves money every 25 s; a save older than this lags behind.
  static constexpr double kSaveFollowsSeconds = 30;

  explicit AutoplayChecks(Game& game) : game_(game) {}

  // The checks of one simulated second; `now` is seconds since the farm began.
  void everySecond(double now);
  // The player tapped a free farm object with no panel open and the camera
  // at rest: its panel must be up now.
  void tapOpenedPanel(double now, const std::string& object, bool opened);
  // The parking building has no panel yet: its tap must leave taps free.
  void tapOpenedNothing(double now, const std::string& object, bool panelFlag);

  // The player could not click the close button of the open panel (`why`:
  // covered by, off screen...): the farm is locked until a restart.
  void panelClosable(double now, const std::string& closeButton, const std::string& why);

  std::int64_t checksRun() const { return checksRun_; }
  std::int32_t lostVisitors() const;

 private:
  void balances(double now);
  void visitors(double now);
  void queues(double now);
  void panels(double now);

  Game& game_;
  std::int64_t checksRun_ = 0;
  std::int32_t lastServed_ = -1;
  double lastServedAt_ = 0;
  std::string lastSavedMoney_;
  double moneySavedAt_ = 0;
};

}  // namespace bc
