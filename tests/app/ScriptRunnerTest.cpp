// The headless runner: the demo scene end to end, determinism, isolation of
// games, and what a bad script does.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/lib/ScriptRunner.h"
#include "tests/support/TempDir.h"
#include "tests/app/DemoScene.h"

namespace bc {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;

// Runs a script on the demo scene and returns the JSON lines it printed.
std::vector<nlohmann::json> runDemo(const std::string& script, std::uint32_t seed, const fs::path& dir) {
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir;
  o.seed = seed;
  ScriptRunner r(o, out, demo::install);
  // A ScriptError from parsing or running is not caught here, so it reaches the caller; the
  // bad-script test relies on that. The name "test" becomes the prefix of the messages it
  // compares.
  r.run(ScriptRunner::parse(script, "test"), "test");
  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  // A printed line that is not JSON makes parse throw, which fails the calling test.
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  return lines;
}

TEST(Runner, DemoSceneRunsTheEngineEndToEnd) {
  TempDir d;
  // Only state, text and the second state print, which gives the three lines checked below: out[0]
  // is from before the press and out[2] from after it.
  auto out = runDemo("run 20\nstate\ntext Canvas/Reset\npress Canvas/Reset\nstate\n", 3, d.path);
  ASSERT_EQ(out.size(), 3u);
  const auto& s = out[0];
  // One ball every 0.5 s, a 10 m roll at 3 to 6 m/s: about 36 goals in 20 s.
  EXPECT_GE(s["score"].get<int>(), 30);
  EXPECT_GT(s["spawned"].get<int>(), 5) << "five pooled balls were reused";
  // The difference is the number of balls still in play: 40 spawned and 36 scored would leave 4.
  EXPECT_LE(s["spawned"].get<int>() - s["score"].get<int>(), 5) << "every scored ball went back to the pool";
  EXPECT_LE(s["sparks"].get<int>(), 2) << "sparks destroy themselves after 0.3 s";
  EXPECT_EQ(out[1]["text"], "<b>Reset</b>");
  EXPECT_EQ(out[2]["score"].get<int>(), 0) << "the button's bound operation ran";
}

TEST(Runner, SameSeedAndScriptSameHashAnotherSeedAnother) {
  const std::string script = "clock 2026-12-22T10:00:00Z\nrun 7.5\nsave.set Para text \"250\"\nrun 1\nhash\n";
  // Each run saves Para, so separate directories keep one run from starting with the save of
  // another.
  TempDir a, b, c;
  auto h1 = runDemo(script, 11, a.path)[0]["hash"];
  auto h2 = runDemo(script, 11, b.path)[0]["hash"];
  auto h3 = runDemo(script, 12, c.path)[0]["hash"];
  EXPECT_EQ(h1, h2);
  EXPECT_NE(h1, h3);
}

TEST(Runner, GamesOnTwoThreadsDoNotInterfere) {
  const std::string script = "run 12\nhash\n";
  TempDir solo, t1, t2;
  // The baseline is finished before either thread starts, so it shows what the script gives with
  // no other game running.
  auto expected = runDemo(script, 5, solo.path)[0]["hash"];
  nlohmann::json r1, r2;
  // Each thread writes only its own result, and both are read after the joins, so no lock is
  // needed.
  std::thread a([&] { r1 = runDemo(script, 5, t1.path)[0]["hash"]; });
  std::thread b([&] { r2 = runDemo(script, 5, t2.path)[0]["hash"]; });
  a.join();
  b.join();
  EXPECT_EQ(r1, expected);
  EXPECT_EQ(r2, expected);
}

TEST(Runner, RestartKeepsSavesAndTheClockButNothingInMemory) {
  TempDir d;
  auto out = runDemo(
      "clock 2026-12-22T10:00:00Z\nsave.set CRYSTAL int 20\nsave.list HayvanListesi Koyun Inek\nrun 10\nstate\n"
      "restart\nstate\nsave.get CRYSTAL\n",
      1, d.path);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_GT(out[0]["score"].get<int>(), 0);
  EXPECT_EQ(out[1]["score"].get<int>(), 0);
  // The clock was set to 10:00:00 and ran for 10 seconds; the restart neither sets it back nor
  // moves it on.
  EXPECT_EQ(out[1]["utc"], "2026-12-22T10:00:10Z");
  // Whole objects are compared, so an extra or missing field fails too, while the order of the
  // keys does not matter.
  EXPECT_EQ(out[2], (nlohmann::json{{"key", "CRYSTAL"}, {"type", "int"}, {"value", 20}}));
}

TEST(Runner, BadScriptsNameTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Line numbers count from 1 and include blank and comment lines, so the tap after one of each is
  // reported as test:3.
  const Case cases[] = {
      {"run 1\nfly away\n", "test:2: unknown command 'fly'"},
      {"run x\n", "test:1: 'x' is not a number of seconds"},
      {"save.set Para money 5\n", "test:1: type must be int, float, bool or text"},
      {"save.set CRYSTAL int 1.5\n", "test:1: '1.5' is not an int"},
      {"save.set bad-key int 1\n", "test:1: 'bad-key' is not a save key"},
      {"clock yesterday\n", "test:1: 'yesterday' is not a UTC time"},
      {"run\n", "test:1: wrong number of arguments for 'run'"},
      {"\n# a comment\ntap Nowhere/To/Be\n", "test:3: no object 'Nowhere/To/Be'"},
      {"press Goal\n", "test:1: cannot press 'Goal': not shown"},
      {"call Goal Goal::Fly\n", "test:1: no operation Goal::Fly on Goal"},
      {"call @Goal#3 Reset\n", "test:1: no object '@Goal#3'"},
      {"type Goal \"unterminated\n", "test:1: unterminated string"},
      {"run 1\ncrash\n", "test:2: 'crash' runs only with the script runner of the command line"},
  };
  for (const auto& c : cases) {
    TempDir d;
    try {
      runDemo(c.script, 1, d.path);
      // ADD_FAILURE records the failure and carries on, where FAIL would return and leave the
      // remaining cases untried.
      ADD_FAILURE() << "no error for: " << c.script;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Runner, TheBinaryExitsWithTwoAndSavesNothingAfterTheError) {
  TempDir d;
  const fs::path script = d.path / "bad.txt";
  // The temporary stream closes at the end of this statement, so the script is completely written
  // before the other process opens it.
  std::ofstream(script) << "save.set Before int 1\ntap Nowhere\nsave.set After int 2\n";
  const std::string cmd = std::string(BC_BRINDLECOVE_EXE) + " --headless --data-dir " + (d.path / "data").string() +
                          " --script " + script.string() + " 2>" + (d.path / "err.txt").string() + " >/dev/null";
  // std::system gives a wait status rather than the exit code, so WIFEXITED has to hold before
  // WEXITSTATUS means anything.
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(d.path / "err.txt");
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("bad.txt:2: no object 'Nowhere'"), std::string::npos) << message;

  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = d.path / "data";
  ScriptRunner r(o, out);
  r.run(ScriptRunner::parse("save.get Before\nsave.get After\n", "check"), "check");
  EXPECT_EQ(out.str(), "{\"key\":\"Before\",\"type\":\"int\",\"value\":1}\n{\"key\":\"After\",\"exists\":false}\n");
}

}  // namespace
}  // namespace bc
