// The signs over the farm's buildings are written in the player's language,
// like every other text: none stays in the language the farm was drawn in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Lang.h"
#include "platform/Visual.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

struct Sign {
  const char* building;
  const char* key;
};
constexpr Sign kSigns[] = {
    {"Farm/YazarKasaAyarlayici", "tabelakasa"},
    {"Farm/AlisverisSepeti/Model", "tabelaambar"},
    {"Farm/OtomatMachine", "tabelaotomat"},
};

struct Language {
  const char* choice;  // the language button's operation
  LangTable table;
};

TEST(BuildingSigns, ReadInEachLanguage) {
  const Language languages[] = {{"Eng", LangTable::English}, {"SP", LangTable::Spanish}, {"FR", LangTable::French},
                                {"TR", LangTable::Turkish},  {"GR", LangTable::German}};
  std::set<std::string> seen;
  for (const Language& l : languages) {
    SCOPED_TRACE(l.choice);
    testing::ScriptedGame play{"bc-signs", 1};
    play.sh(std::string("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart ") + l.choice + "\nrun 3\n");
    for (const Sign& s : kSigns) {
      platform::GameObject* o = play.game().findPath(s.building);
      ASSERT_NE(o, nullptr) << s.building;
      const std::string& label = o->getComponent<platform::Visual>()->label;
      EXPECT_EQ(label, play.game().lang().Get(l.table, s.key)) << s.building;
      seen.insert(label);
    }
  }
  EXPECT_FALSE(seen.count("Kasa")) << "the desks' sign is no Turkish word in the other languages";
  EXPECT_EQ(seen.size(), 15u) << "each language has its own three signs";
}

}  // namespace
}  // namespace bc
