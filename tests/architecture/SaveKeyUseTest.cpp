// Game code names a save key through core/SaveKeys.h, where a misspelling
// does not compile; a key written as a string at the call would bring the
// silent typo back.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/architecture/SourceTree.h"

namespace {

namespace src = bc::testing;

TEST(SaveKeyUse, NoSaveCallInTheGameNamesItsKeyWithAString) {
  // A string opening the key of a load, save or existence check: a whole key
  // or the prefix of a numbered one.
  const std::regex literalKey(R"re(\b(save|load)(Int|Float|Bool|Text|List)\(\s*"|\b(exists|listExists)\(\s*")re");
  std::vector<std::string> found;
  src::forEachSourceLine({"core", "stations", "visitors", "facilities", "progression", "ui", "scenes"},
                             [&](const src::SourceLine& l) {
                               if (std::regex_search(l.text, literalKey)) found.push_back(src::describe(l));
                             });
  EXPECT_TRUE(found.empty()) << "save keys written as strings (use keys:: from core/SaveKeys.h):\n"
                             << src::joinLines(found);
}

}  // namespace
