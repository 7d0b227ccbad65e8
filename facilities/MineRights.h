#pragma once

#include <cstdint>
#include <string>

#include "platform/WallClock.h"

namespace bc {

class Game;

// Mine rights grow back on the wall clock: one per period (30 minutes),
// at most five, counted from the saved time of the last award. Rights are
// awarded when the mine panel looks (on opening and once a second while
// open); minutes beyond the whole periods counted are dropped, as the
// countdown starts again at each award.
class MineRights {
 public:
  using TimePoint = platform::WallClock::TimePoint;
  static constexpr std::int32_t kMax = 5;

  struct Refill {
    std::int32_t rights = 0;
    TimePoint start{};
    bool changed = false;  // rights and start time to be saved
  };
  // One look at the clock. A clock set back before the saved time gives no
  // right and counts the next one from now: the saved time is never ahead of
  // the clock afterwards, so setting the clock back and forth again cannot
  // pay the same period twice.
  static Refill refill(std::int32_t rights, TimePoint start, TimePoint now, std::int32_t minutesPerRight);
  // Whole seconds until the next right, within [0, period].
  static std::int32_t secondsToNext(TimePoint start, TimePoint now, std::int32_t minutesPerRight);
  // "MM:SS" of a count of seconds; never negative.
  static std::string clockText(std::int32_t seconds);

  // The saved rights, within 0..kMax; kMax when none are saved.
  static std::int32_t loadRights(Game& game);
  // The saved start of the current period; now (and written) when missing
  // or unreadable.
  static TimePoint loadStart(Game& game);
};

}  // namespace bc
