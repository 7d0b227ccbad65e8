// Holding the farm panel's buttons in the headless game, through a script's
// taps and presses, and coming back after a pause and a restart.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Each of the three save.get and two state commands prints one line of JSON, and the test reads
// those five lines by position. Adding, removing or moving one of them shifts the indices in the
// test.
constexpr const char* kScript = R"(# hold the warehouse and irrigation buttons
clock 2026-12-22T10:00:00Z
boot
run 4
call @LanguageChooseStart Eng
run 1
save.set Para text 100000
restart
run 6
tap Farm/FarmerArea
run 1
down TarlaCanvas/FarmPanel/Satinal/Button
run 1
up TarlaCanvas/FarmPanel/Satinal/Button
save.get MaxToplanabilenMal
down TarlaCanvas/FarmPanel/Yenileme/Button
run 1
# the game goes to the background with the button still held
pause
save.get _MakstimerToplananMal
save.get sepetyenilemeupgsayisi
state
restart
run 4
state
)";

class FarmScript : public ::testing::Test {
 protected:
  // mkdtemp overwrites the six X characters in place, so the template must be a writable string.
  // Each test gets its own directory and saves nothing into another's.
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bc_farm_script_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  void TearDown() override {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Leaves status as the caller set it when popen fails, so the caller must start it at a value
  // that does not read as a clean exit; the test uses -1.
  std::vector<json> run(std::string& raw, int& status) {
    const auto script = dir_ / "hold.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it.
    std::ofstream(script) << kScript;
    const std::string cmd = std::string(BC_BRINDLECOVE_EXE) + " --headless --skip-tutorial --data-dir " + (dir_ / "data").string() +
                            " --script " + script.string() + " 2>/dev/null";
    std::vector<json> lines;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return lines;
    char buf[8192];
    std::string pending;
    // fgets hands over at most 8191 characters at a time, so a long state line comes in pieces and
    // is parsed only once its newline has arrived.
    while (fgets(buf, sizeof buf, p)) {
      pending += buf;
      if (!pending.empty() && pending.back() == '\n') {
        raw += pending;
        // With exceptions off, bad JSON becomes a discarded value, which lets the test fail with
        // the raw output shown.
        lines.push_back(json::parse(pending, nullptr, false));
        pending.clear();
      }
    }
    status = pclose(p);
    return lines;
  }
  std::filesystem::path dir_;
};

TEST_F(FarmScript, HeldPurchasesSurviveTheReleaseThePauseAndARestart) {
  std::string raw;
  int status = -1;
  const std::vector<json> lines = run(raw, status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << raw;
  ASSERT_EQ(lines.size(), 5u) << raw;
  for (const json& j : lines) ASSERT_FALSE(j.is_discarded()) << raw;

  const int capacity = lines[0]["value"].get<int>();
  EXPECT_GT(capacity, 105) << "a second's hold buys many steps";
  const float baseSeconds = lines[1]["value"].get<float>();
  const int irrigations = lines[2]["value"].get<int>();
  const json& before = lines[3];
  const json& after = lines[4];
  EXPECT_EQ(before["MaxToplanabilenMal"], capacity) << "the release saved every step";
  EXPECT_GT(irrigations, 5);
  // The growth time saved belongs to the last irrigation step saved (a
  // milestone right after it adds one free step to the count).
  const long step = std::lround((60.0f - baseSeconds) / 0.05f);
  // A saved time of 59.7 gives 0.3 / 0.05, so step 6, which fits a count of 6 or 7. lround absorbs
  // the float error of the subtraction.
  EXPECT_TRUE(step == irrigations || step == irrigations - 1) << step << " " << irrigations;
  EXPECT_EQ(after["MaxToplanabilenMal"], before["MaxToplanabilenMal"]);
  EXPECT_EQ(after["TarlaSayisi"], before["TarlaSayisi"]);
  EXPECT_GT(after["TarlaSayisi"].get<int>(), 3);
  EXPECT_DOUBLE_EQ(after["Para"].get<double>(), before["Para"].get<double>());
  EXPECT_LT(after["Para"].get<double>(), 100000.0);
}

}  // namespace
