// An installed copy of the game (cmake --install into a fresh prefix) runs
// from any working folder and wherever the prefix is moved to, reading the
// assets it was installed with rather than the source tree it came from.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;

using Outcome = testing::CommandOutcome;

Outcome run(const std::string& command) { return testing::runCommand(command); }

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// To the farm: the farm layout is read from the assets when English is chosen.
constexpr const char* kScript =
    "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\nscene\n";

// Runs the installed program from `cwd` with a data folder and script of its own there.
Outcome play(const fs::path& program, const fs::path& cwd, const std::string& extra = "") {
  fs::create_directories(cwd);
  std::ofstream(cwd / "play.txt") << kScript;
  return run("cd " + quoted(cwd) + " && " + quoted(program) + " --headless --skip-tutorial --data-dir data --script play.txt " + extra);
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    const Outcome r = run(quoted(BC_CMAKE_COMMAND) + " --install " + quoted(BC_BUILD_DIR) + " --prefix " +
                          quoted(root.path / "prefix"));
    ASSERT_EQ(r.code, 0) << r.output;
  }
  fs::path program() const { return root.path / "prefix" / "bin" / "brindlecove"; }
  fs::path assets() const { return root.path / "prefix" / "share" / "brindlecove" / "assets"; }
  TempDir root{"bc-install"};
};

TEST_F(Installed, RunsAHeadlessScriptFromAnotherFolderAndAfterTheFolderMoves) {
  ASSERT_TRUE(fs::exists(program()));
  ASSERT_TRUE(fs::exists(assets() / "lang" / "en.json"));
  const Outcome here = play(program(), root.path / "elsewhere");
  EXPECT_EQ(here.code, 0) << here.output;
  EXPECT_NE(here.output.find("{\"scene\":\"Bolum1\"}"), std::string::npos) << here.output;

  fs::rename(root.path / "prefix", root.path / "moved");
  const Outcome moved = play(root.path / "moved" / "bin" / "brindlecove", root.path / "elsewhere2");
  EXPECT_EQ(moved.code, 0) << moved.output;
  EXPECT_NE(moved.output.find("{\"scene\":\"Bolum1\"}"), std::string::npos) << moved.output;
}

TEST_F(Installed, ReadsTheAssetsItWasInstalledWith) {
  // A damaged installed farm stops the game although the source tree is intact.
  std::ofstream(assets() / "scenes" / "Bolum1.json", std::ios::trunc) << "{ not json";
  const Outcome damaged = play(program(), root.path / "elsewhere");
  EXPECT_NE(damaged.code, 0) << damaged.output;
  EXPECT_NE(damaged.output.find((assets() / "scenes" / "Bolum1.json").string()), std::string::npos) << damaged.output;

  // An unpacked copy beside the program comes first, and --assets before that.
  fs::copy(BC_SOURCE_ASSET_DIR, program().parent_path() / "assets", fs::copy_options::recursive);
  const Outcome beside = play(program(), root.path / "elsewhere2");
  EXPECT_EQ(beside.code, 0) << beside.output;
  fs::remove(program().parent_path() / "assets" / "scenes" / "Bolum1.json");
  const Outcome chosen = play(program(), root.path / "elsewhere3", "--assets " + quoted(BC_SOURCE_ASSET_DIR));
  EXPECT_EQ(chosen.code, 0) << chosen.output;
  EXPECT_NE(chosen.output.find("{\"scene\":\"Bolum1\"}"), std::string::npos) << chosen.output;

  const Outcome wrong = play(program(), root.path / "elsewhere4", "--assets " + quoted(root.path));
  EXPECT_EQ(wrong.code, 2) << wrong.output;
  EXPECT_NE(wrong.output.find("--assets"), std::string::npos) << wrong.output;
}

}  // namespace
}  // namespace bc
