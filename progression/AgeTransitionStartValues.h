#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/SaveTypes.h"
#include "platform/WallClock.h"
#include "progression/KeptValues.h"

namespace bc::platform {
class Random;
}

namespace bc {

// The whole save of a new farm, built in memory before anything is written:
// the new-game keys, the starting values every farm after the first begins
// with, then the values the old farm keeps (KeptValues) and the new age.
// The move commits it in one step, so the file holds the old farm or this,
// never a mix and never an empty save.
class AgeTransitionStartValues {
 public:
  using Entries = std::vector<std::pair<std::string, platform::SaveValue>>;
  using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;

  // The starting values of a farm reached by a move, in the order written.
  static Entries farmStart();

  struct NewSave {
    Entries entries;  // sorted by key, each key once
    Lists lists;
  };
  // `kept` wins over the starting values, which win over the new-game keys.
  static NewSave build(const KeptValues::Carried& kept, std::int32_t nextAge, platform::WallClock::TimePoint now,
                       platform::Random& random);
};

}  // namespace bc
