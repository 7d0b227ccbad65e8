#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bc {

class Game;
class GameState;

// The six gem stones the mine gives and what one does to a station for ten
// minutes. Stations and the gems page count them by use index (0 ruby ..
// 5 silver, 6 none); the mine's reward draw numbers them differently
// (0 gold, 1 silver, 2 copper, 3 bronze, 4 iron, 5 ruby).
class MineGems {
 public:
  static constexpr int kKinds = 6;
  static constexpr int kNone = 6;  // use index of a station with no gem
  static constexpr int kRubyReward = 5;

  struct Kind {
    const char* name;  // text key of its name and its icon's name
    float speed, earnings, food;
    const char* saveKey;
  };
  static const Kind& kind(int useIndex);
  static std::string icon(int useIndex) { return std::string("Tasicons/") + kind(useIndex).name; }
  // The use index of a reward number; kNone for a number out of range.
  static int useIndexOfReward(int reward);

  static std::int32_t& count(GameState& state, int useIndex);
  static void saveCount(Game& game, int useIndex);
};

}  // namespace bc
