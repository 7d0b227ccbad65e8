#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/WallClock.h"

namespace bc::platform {
class Random;
class SaveStore;
}  // namespace bc::platform

namespace bc {

// The keys a new game starts with, written in this order on the first start
// (and again by the age transition after it wipes the file).
class FirstRunDefaults {
 public:
  enum class Kind : std::uint8_t { Int, Float, Bool, Text, List, NowUtc, PlayerId };
  struct Key {
    std::string_view key;
    Kind kind;
    std::int32_t i = 0;
    float f = 0;
    bool b = false;
    std::string_view text;
  };

  // Player numbers are drawn from [0, kPlayerIdEnd).
  static constexpr std::int32_t kPlayerIdEnd = 2'100'000'000;

  static std::span<const Key> keys();

  // Writes every key in order. `now` fills the date-time keys.
  static void write(platform::SaveStore& save, platform::Random& random, platform::WallClock::TimePoint now);

  // Writes only the keys that are missing, with their new-game values, and
  // returns how many there were. A start that was cut off after the
  // first-start marker was written would otherwise leave keys that boot
  // reads without checking absent for good.
  static int writeMissing(platform::SaveStore& save, platform::Random& random, platform::WallClock::TimePoint now);

 private:
  static void writeOne(platform::SaveStore& save, const Key& k, platform::Random& random,
                       platform::WallClock::TimePoint now);
};

}  // namespace bc
