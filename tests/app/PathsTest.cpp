// Where the game finds its assets: an unpacked copy beside the program, an
// installed one under its prefix, the source tree last; a folder that only
// looks like the assets does not count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/lib/Paths.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;

void makeAssets(const fs::path& dir) {
  fs::create_directories(dir / "lang");
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "lang" / "en.json") << "{}";
  std::ofstream(dir / "scenes" / "Bolum1.json") << "{}";
}

TEST(Paths, AssetsAreFoundBesideTheProgramThenUnderItsPrefixThenInTheSourceTree) {
  struct Case {
    const char* layout;
    bool beside, installed, source;
    const char* expected;  // "beside", "installed", "source" or "" for none
  };
  const Case cases[] = {
      {"everything", true, true, true, "beside"},
      {"an installed copy", false, true, true, "installed"},
      {"a developer's build", false, false, true, "source"},
      {"nothing at all", false, false, false, ""},
  };
  for (const Case& c : cases) {
    TempDir root("bc-paths");
    const fs::path bin = root.path / "prefix" / "bin";
    fs::create_directories(bin);
    const fs::path source = root.path / "src" / "assets";
    const auto candidates = Paths::assetCandidates(bin, source);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], bin / "assets");
    EXPECT_EQ(candidates[1].parent_path().parent_path().parent_path(), root.path / "prefix")
        << "the installed copy sits under the program's own prefix: " << candidates[1];
    EXPECT_EQ(candidates[2], source);
    if (c.beside) makeAssets(candidates[0]);
    if (c.installed) makeAssets(candidates[1]);
    if (c.source) makeAssets(source);
    const fs::path expected = std::string(c.expected) == "beside"      ? candidates[0]
                              : std::string(c.expected) == "installed" ? candidates[1]
                              : std::string(c.expected) == "source"    ? source
                                                                       : fs::path();
    EXPECT_EQ(Paths::findAssetDir(bin, source), expected) << c.layout;
  }
}

TEST(Paths, AFolderWithoutTheTablesAndLayoutsIsNotTheAssets) {
  TempDir root("bc-paths");
  const fs::path bin = root.path / "bin";
  fs::create_directories(bin / "assets" / "lang");  // an empty look-alike beside the program
  fs::create_directories(bin / "assets" / "scenes");
  std::ofstream(bin / "assets" / "lang" / "en.json") << "{}";
  const fs::path source = root.path / "src";
  makeAssets(source);
  EXPECT_FALSE(Paths::isAssetDir(bin / "assets"));
  EXPECT_EQ(Paths::findAssetDir(bin, source), source);
  EXPECT_TRUE(Paths::isAssetDir(BC_SOURCE_ASSET_DIR)) << "the real assets pass the check";
}

TEST(Paths, TheProgramsFolderIsWhereItRunsFrom) {
  // This test program is the running one; its own path tells where it is.
  const fs::path dir = Paths::executableDir("/nowhere/else");
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_TRUE(fs::exists(dir / "test_app")) << dir;
}

}  // namespace
}  // namespace bc
