// What scripts read of a game whose save holds text that is not UTF-8 (an
// old or foreign save): the queries still answer, with U+FFFD in its place.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/lib/ScriptRunner.h"
#include "platform/SaveStore.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

std::vector<nlohmann::json> lines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
  return out;
}

TEST(StateDump, SavedTextThatIsNotUtf8IsShownReplacedInStateSaveGetAndHash) {
  testing::TempDir d;
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = d.path;
  ScriptRunner r(o, out);
  r.run(ScriptRunner::parse("clock 2026-12-22T10:00:00Z\nsave.set Dilimiz int 1\nboot\nrun 5\n"
                            "call @SahilEklentiler OpenStation\nrun 1\n",
                            "setup"),
        "setup");
  // Written past the script's own check, as a damaged or foreign save would hold it.
  r.game().save().saveText("kayitliHayvan2", "chick\xff" "en");
  r.game().save().saveList("tumhayvanlar", {"chick\xff" "en"});
  out.str("");
  r.run(ScriptRunner::parse("restart\nrun 5\nstate\nsave.get kayitliHayvan2\nhash\n", "t"), "t");

  const auto got = lines(out.str());
  ASSERT_EQ(got.size(), 3u);
  const std::string replaced = "chick\xef\xbf\xbd" "en";
  ASSERT_EQ(got[0]["stations"].size(), 1u);
  EXPECT_EQ(got[0]["stations"][0]["kayitliHayvan"], replaced);
  EXPECT_TRUE(got[0]["hayvankazanclariX"].contains(replaced));
  EXPECT_EQ(got[1]["value"], replaced);
  EXPECT_EQ(got[2]["hash"].get<std::string>().size(), 64u);
  EXPECT_EQ(r.game().save().loadText("kayitliHayvan2"), "chick\xff" "en") << "showing it does not rewrite it";
}

}  // namespace
}  // namespace bc
