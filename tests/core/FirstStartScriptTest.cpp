// A first start and a second one, played by the headless game from a script.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Starts the headless game as a separate process on a temporary data folder, feeds it a script and
// checks its printed JSON and exit status. In this script scene, save.get and state print one line
// each, and the other commands print nothing. The test reads those lines strictly in script order,
// so adding, removing or moving a printing command means changing the expected count and the
// matching checks. Both starts share one data folder, which is how the second sees what the first
// saved.
constexpr const char* kScript = R"(# first start
clock 2026-12-22T10:00:00Z
boot
scene
run 4
scene
save.get ilkkezgirisyaptim
save.get Para
save.get CRYSTAL
save.get reklamyuzdesi
save.get kasasaniye6
save.get Playerid
save.get Dilimiz
state
call @LanguageChooseStart Eng
run 0.5
scene
save.get Dilimiz
save.get AllGuidesDone
# money the player made before closing the game
save.set Para text 1234.5
# second start
restart
run 4
scene
save.get insanlargelebilir
save.get Playerid
state
)";

struct ScriptRun {
  // Holds the raw wait status from pclose, not the exit code, so it must go through WIFEXITED and
  // WEXITSTATUS. The starting -1 does not read as a normal exit, so a process that could not be
  // started fails the test.
  int status = -1;
  std::vector<json> lines;
  std::string raw;
};

ScriptRun runScript(const std::filesystem::path& dir) {
  const auto script = dir / "first_start.txt";
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the game opens it.
  std::ofstream(script) << kScript;
  // Error output is dropped so that log text cannot mix with the JSON lines.
  const std::string cmd = std::string(BC_BRINDLECOVE_EXE) + " --headless --data-dir " + (dir / "data").string() +
                          " --script " + script.string() + " 2>/dev/null";
  ScriptRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::string pending;
  // fgets returns at most 4095 characters at a time, so a longer line, such as a big state dump,
  // arrives in pieces and is joined until its newline. Text after the last newline is not kept.
  while (fgets(buf, sizeof buf, p)) {
    pending += buf;
    if (!pending.empty() && pending.back() == '\n') {
      r.raw += pending;
      // With exceptions off, a malformed line becomes a discarded value. The test finds it later
      // and can print the whole output.
      r.lines.push_back(json::parse(pending, nullptr, false));
      pending.clear();
    }
  }
  // Waits for the process to end, so the files it wrote are complete when this returns.
  r.status = pclose(p);
  return r;
}

class FirstStartScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and each test
    // gets its own folder.
    std::string tmpl = (std::filesystem::temp_directory_path() / "bc_script_test_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  void TearDown() override {
    // Passing an error code keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

TEST_F(FirstStartScript, NewPlayerChoosesALanguageAndComesBackToTheFarm) {
  const ScriptRun r = runScript(dir_);
  ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.raw;
  // 10 lines up to the first state, 3 after the language choice and 4 after the restart. Checking
  // this first keeps the reads below from running past the end.
  ASSERT_EQ(r.lines.size(), 17u) << r.raw;
  for (const json& j : r.lines) ASSERT_FALSE(j.is_discarded()) << r.raw;
  std::size_t i = 0;
  // Each call moves on by one line, so a line that needs several checks has to be stored first.
  auto next = [&] { return r.lines.at(i++); };

  EXPECT_EQ(next()["scene"], "Loading");
  EXPECT_EQ(next()["scene"], "Languages");
  EXPECT_EQ(next()["value"], 1);                    // ilkkezgirisyaptim
  EXPECT_EQ(next()["value"], "250");                // money, as text
  EXPECT_EQ(next()["value"], 20);                   // CRYSTAL
  const json ads = next();                          // reklamyuzdesi
  EXPECT_EQ(ads["type"], "float");
  EXPECT_EQ(ads["value"], 100.0);
  EXPECT_EQ(next()["value"], 15.0);                 // kasasaniye6
  const json id = next();                           // Playerid
  ASSERT_EQ(id["type"], "int");
  EXPECT_GE(id["value"].get<long long>(), 0);
  EXPECT_LT(id["value"].get<long long>(), 2100000000LL);
  EXPECT_EQ(next()["exists"], false);               // Dilimiz, not chosen yet
  const json first = next();                        // state
  EXPECT_EQ(first["Para"], 250.0);
  EXPECT_EQ(first["Crystal"], 20);
  EXPECT_EQ(first["Reputation"], 100.0);
  EXPECT_EQ(first["Language"], 0);
  EXPECT_EQ(first["GuideDone"], 0);
  EXPECT_EQ(first["AgeKatlangac"], 1.0);

  EXPECT_EQ(next()["scene"], "Bolum1");
  EXPECT_EQ(next()["value"], 1);                    // Dilimiz
  EXPECT_EQ(next()["value"], 0);                    // AllGuidesDone: the farm plays the tutorial

  EXPECT_EQ(next()["scene"], "Bolum1") << "the second start goes straight to the farm";
  EXPECT_EQ(next()["value"], true);                 // insanlargelebilir
  EXPECT_EQ(next()["value"], id["value"]) << "the player keeps its number";
  const json second = next();
  EXPECT_EQ(second["Para"], 1234.5) << "the new-game money did not overwrite the saved money";
  // Loading puts the whole saved amount in the first store, so it equals the balance until
  // something is spent.
  EXPECT_EQ(second["ParaDeposu"], 1234.5);
  EXPECT_EQ(second["Language"], 1);
  EXPECT_EQ(second["GuideDone"], 0) << "no zone bought and the tutorial not finished: it starts again";
  EXPECT_EQ(second["scene"], "Bolum1");
}

// Only the exit code matters here, so the output is thrown away. The code must be exactly 2, which
// sets a failed script command apart from a crash or a normal end.
TEST_F(FirstStartScript, CallingAMissingLanguageButtonFailsTheScript) {
  const auto script = dir_ / "bad.txt";
  std::ofstream(script) << "boot\nrun 4\ncall @LanguageChooseStart Klingon\n";
  const std::string cmd = std::string(BC_BRINDLECOVE_EXE) + " --headless --data-dir " + (dir_ / "data").string() +
                          " --script " + script.string() + " >/dev/null 2>&1";
  const int status = system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
