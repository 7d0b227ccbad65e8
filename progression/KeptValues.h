#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/SaveTypes.h"

namespace bc::platform {
class SaveStore;
}

namespace bc {

// What survives a move to the next age: one table of save keys (and list
// tags). Every other key of the old farm is dropped with it.
//
// A row is kept when the old save holds it, with its type and value as they
// are; an absent key stays absent (a player without a name keeps having
// none). To keep something more, add a row here, in its group, and say why:
// the move, the crash test and the kept-values test all read this table.
class KeptValues {
 public:
  enum class When : std::uint8_t {
    Always,
    // The daily quests start over on the second farm, where they first
    // appear; from the third farm on they go on where they were.
    NotIntoAge2,
  };
  enum class Kind : std::uint8_t { Entry, List };
  struct Row {
    std::string key;
    Kind kind = Kind::Entry;
    When when = When::Always;
    // A 0 or an empty text is treated as absent: an unpriced permanent
    // upgrade, an empty slot of the completed-task list.
    bool dropEmpty = false;
  };

  struct Carried {
    std::vector<std::pair<std::string, platform::SaveValue>> entries;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
  };

  // The table, in groups: settings and names, balances, task chain,
  // permanent upgrades, offline earnings, mine, animal lists, daily quests.
  static std::vector<Row> rows();
  // Whether the row is kept by a move into `nextAge`.
  static bool keptInto(const Row& row, std::int32_t nextAge);
  // The rows of `save` that a move into `nextAge` keeps.
  static Carried collect(const platform::SaveStore& save, std::int32_t nextAge);
};

}  // namespace bc
