#pragma once

#include <cstdint>
#include <optional>

namespace bc {

class DailyQuests;
class Game;

// The day's grand chest, due once all five quests are complete: crystals and
// money every time, and for the first nine chests of the game a permanent
// bonus of 3 % (income, speed or advertising by turns); from the tenth on,
// 100 crystals more instead.
class GrandChest {
 public:
  static constexpr std::int32_t kCrystals = 250;
  static constexpr std::int32_t kLateCrystals = 100;  // added from the tenth chest
  static constexpr double kMoney = 250000;
  static constexpr float kBonusPercent = 3;
  static constexpr std::int32_t kBonusChests = 9;

  enum class Bonus { None, Earnings, Speed, Advertising };
  struct Reward {
    std::int32_t crystals = 0;
    double money = 0;
    Bonus bonus = Bonus::None;
  };

  // What chest number `chest` (1 for the first of the game) pays.
  static Reward rewardFor(std::int32_t chest);
  // The text key of a bonus's title; nullptr for none.
  static const char* bonusTitle(Bonus bonus);

  // Opens today's chest when it is due: the lifetime count, the day's flags,
  // the crystals, the money and the bonus go to disk in one commit before
  // anything is shown, and DailyChestOpened is published. Returns the chest's
  // number, nothing when it was not due (already opened, a quest short).
  static std::optional<std::int32_t> open(Game& game, DailyQuests& quests);
};

}  // namespace bc
