// `crash` in a script: the game's life ends as a SIGKILL ends it, at exactly
// that line, and the next life boots from what the disk kept.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/lib/CrashingRunner.h"
#include "tests/app/DemoScene.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Expects one JSON value on each line. A blank line or plain text makes parse() throw, which fails
// the calling test.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
  return out;
}

// Searches the raw bytes, since database files are not text. A file that cannot be opened reads as
// empty, so the answer is then false.
bool fileHolds(const fs::path& file, const std::string& needle) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.find(needle) != std::string::npos;
}

TEST(Crash, RightAfterASaveTheValueIsOnlyInTheLogAndTheNextLifeReadsItBack) {
  TempDir d;
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = d.path;
  bool looked = false;
  // The callback gets the script line of the crash and looks at the disk between the two lives,
  // before the next one can open the database and change its files. The flag `looked` proves that
  // it ran at all; otherwise its checks could be skipped unnoticed.
  CrashingRunner runner(o, out, {}, [&](int line) {
    looked = true;
    EXPECT_EQ(line, 7);
    // What a kill leaves: the commit in the write-ahead log, not yet merged
    // into the main file, and the log not removed as a clean close would.
    EXPECT_TRUE(fileHolds(d.path / "SaveData.db-wal", "CrashMarker"));
    EXPECT_FALSE(fileHolds(d.path / "SaveData.db", "CrashMarker"));
  });
  // The crash is the seventh line, counted from 1. Only the two save.get lines and the closing
  // state print, which gives the three results checked below.
  const std::string script =
      "clock 2026-12-22T10:00:00Z\nsave.set Dilimiz int 1\nboot\nrun 5\n"
      "save.set CrashMarker int 7\nsave.get CrashMarker\ncrash\nsave.get CrashMarker\nrun 5\nstate\n";
  runner.run(ScriptRunner::parse(script, "t"), "t");
  EXPECT_TRUE(looked);
  EXPECT_EQ(runner.lives(), 2);

  const auto got = jsonLines(out.str());
  ASSERT_EQ(got.size(), 3u) << out.str();
  EXPECT_EQ(got[0]["value"], 7) << "before the crash";
  EXPECT_EQ(got[1]["value"], 7) << "after it: the committed save survived";
  EXPECT_EQ(got[2]["scene"], "Bolum1") << "the second life booted into the farm";
  // Each life runs 5 s, so the clock goes from 10:00:00 to 10:00:10. The game's own time covers
  // the second life only and stays near 5; carried over, it would be near 10.
  EXPECT_EQ(got[2]["utc"], "2026-12-22T10:00:10Z") << "the world's clock went on across the crash";
  EXPECT_LT(got[2]["time"].get<double>(), 5.5) << "the game's own time started again";
}

// Only 0.02 s of play lies between the purchase and the crash, so the purchase must already be on
// disk by then for the second life to list the station.
TEST(Crash, AStationBoughtTheFrameBeforeTheKillIsThereAfterIt) {
  TempDir d;
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = d.path;
  CrashingRunner runner(o, out);
  runner.run(ScriptRunner::parse("clock 2026-12-22T10:00:00Z\nsave.set Dilimiz int 1\nboot\nrun 5\n"
                                 "call @SahilEklentiler#0 OpenStation\nrun 0.02\ncrash\nrun 5\nstate\n",
                                 "t"),
             "t");
  const auto got = jsonLines(out.str());
  ASSERT_EQ(got.size(), 1u) << out.str();
  EXPECT_EQ(got[0]["AcilanToplamBolge"], 1);
  ASSERT_EQ(got[0]["stations"].size(), 1u);
  EXPECT_EQ(got[0]["stations"][0]["NumKac"], 2);
}

// Two crashes make three lives, and the hash is printed by the last one. The demo scene draws
// start positions and speeds from the engine's random numbers, so equal hashes need the seed to
// act the same way in each life of both passes.
TEST(Crash, SameSeedAndScriptWithCrashesSameHash) {
  const std::string script = "clock 2026-12-22T10:00:00Z\nrun 3\nsave.set A int 1\ncrash\nrun 2\ncrash\nrun 1\nhash\n";
  std::string hashes[2];
  for (auto& h : hashes) {
    // A new folder for each pass, so the second cannot read what the first one saved.
    TempDir d;
    std::ostringstream out;
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = d.path;
    o.seed = 9;
    CrashingRunner runner(o, out, demo::install);
    runner.run(ScriptRunner::parse(script, "t"), "t");
    EXPECT_EQ(runner.lives(), 3);
    const auto got = jsonLines(out.str());
    ASSERT_EQ(got.size(), 1u);
    h = got[0]["hash"];
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

// Runs the real program, so its exit code and both output streams are tested as a caller of the
// command sees them.
TEST(Crash, TheBinaryKeepsTheOutputOfEveryLifeInOrderAndNamesALaterLinesError) {
  TempDir d;
  const fs::path script = d.path / "s.txt";
  // The temporary stream closes at the end of this statement, so the script is completely written
  // before the program reads it.
  std::ofstream(script) << "save.set Q int 1\nsave.get Q\ncrash\nsave.set Q int 2\nsave.get Q\ncrash\nsave.get Q\n"
                           "tap Nowhere\n";
  const std::string cmd = std::string(BC_BRINDLECOVE_EXE) + " --headless --data-dir " + (d.path / "data").string() +
                          " --script " + script.string() + " >" + (d.path / "out.txt").string() + " 2>" +
                          (d.path / "err.txt").string();
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream out(d.path / "out.txt"), err(d.path / "err.txt");
  const std::string outText((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  const std::string errText((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  const auto got = jsonLines(outText);
  ASSERT_EQ(got.size(), 3u) << outText;
  EXPECT_EQ(got[0]["value"], 1);
  EXPECT_EQ(got[1]["value"], 2);
  // The third life saves nothing itself; its 2 was written by the second life.
  EXPECT_EQ(got[2]["value"], 2);
  EXPECT_NE(errText.find("s.txt:8: no object 'Nowhere'"), std::string::npos) << errText;
}

}  // namespace
}  // namespace bc
