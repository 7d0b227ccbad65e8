// The runner's numbers, options and script files: everything out of range is
// refused with exit code 2 before the first line runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/lib/ScriptLimits.h"
#include "app/lib/ScriptRunner.h"
#include "tests/app/DemoScene.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Each case runs the real program once, with either a bad second script line or a bad option, and
// expects exit code 2, the message on stderr and no trace of a save.
TEST(RunnerLimits, OutOfRangeLinesAndOptionsExitTwoNamingThemAndRunNothing) {
  struct Case {
    std::string line;     // the second line of a script whose first saves a key; empty: no script
    std::string options;  // more options; SCRIPT stands for the script's path
    std::string message;
  };
  // This device never ends, so the case passes only if reading stops once the size limit is
  // exceeded; a reader that wanted the whole file first would not return.
  const std::string dev = "/dev/zero";
  // 2592000 s is 30 days of 86400 s, so 2592001 is the first whole number past the limit. The
  // doubled single quotes in the options are for the shell, which turns them into an empty
  // argument.
  const Case cases[] = {
      {"run 1e300", "", "s.txt:2: '1e300' is not a number of seconds"},
      {"run 1e9", "", "s.txt:2: '1e9' is not a number of seconds"},
      {"run 2592001", "", "s.txt:2: '2592001' is not a number of seconds from 0 to 2592000"},
      {"run inf", "", "s.txt:2: 'inf' is not a number of seconds"},
      {"run nan", "", "s.txt:2: 'nan' is not a number of seconds"},
      {"run -1", "", "s.txt:2: '-1' is not a number of seconds"},
      {"clock.advance 1e18", "", "s.txt:2: '1e18' is not a number of seconds"},
      {"clock 0000-01-01T00:00:00Z", "", "s.txt:2: '0000-01-01T00:00:00Z' is not a UTC time"},
      {"clock 9999-12-31T00:00:00Z", "", "s.txt:2: '9999-12-31T00:00:00Z' is not a UTC time"},
      {"clock -999-01-01T00:00:00Z", "", "s.txt:2: '-999-01-01T00:00:00Z' is not a UTC time"},
      {"clock 2026-12-22T10:-5:00Z", "", "s.txt:2: '2026-12-22T10:-5:00Z' is not a UTC time"},
      {"save.set X float 1e39", "", "s.txt:2: '1e39' is not a 32-bit float"},
      {"save.set X float -1e39", "", "s.txt:2: '-1e39' is not a 32-bit float"},
      {"save.set X text \"caf\xe9\"", "", "s.txt:2: argument 3 is not UTF-8 text"},
      {"save.set X text \"\xed\xa0\x80\"", "", "s.txt:2: argument 3 is not UTF-8 text"},
      {"save.list Tag ok \"\xc3(\"", "", "s.txt:2: argument 3 is not UTF-8 text"},
      {"", "--seconds inf", "--seconds needs a number of seconds"},
      {"", "--seconds nan", "--seconds needs a number of seconds"},
      {"", "--seconds 1e300", "--seconds needs a number of seconds"},
      {"", "--seconds ''", "--seconds needs a number of seconds"},
      {"", "--seconds -2", "--seconds needs a number of seconds"},
      {"", "--data-dir ''", "--data-dir needs a folder"},
      {"", "--script ''", "--script needs a file"},
      {"", "--script FOLDER", "is a folder, not a script"},
      {"", "--script " + dev, "/dev/zero: longer than 4194304 bytes"},
      {"", "--settings ''", "--settings needs a file"},
  };
  for (const Case& c : cases) {
    TempDir d;
    const fs::path data = d.path / "data";
    std::string options = c.options;
    // Puts the case's own temporary folder in place of the six letters, giving a path that exists
    // but cannot be a script.
    if (auto at = options.find("FOLDER"); at != std::string::npos) options.replace(at, 6, d.path.string());
    if (!c.line.empty()) {
      // Binary mode keeps the invalid bytes exactly as listed. The valid first line would create a
      // save if the script were run line by line, which is what the checks at the end look for.
      std::ofstream(d.path / "s.txt", std::ios::binary) << "save.set Before int 1\n" << c.line << "\n";
      options += " --script " + (d.path / "s.txt").string();
    }
    // --data-dir '' must not fall back to the player's folder: HOME points here.
    const std::string env = "HOME=" + d.path.string() + " XDG_DATA_HOME= XDG_CONFIG_HOME= ";
    // Cases that bring their own --data-dir keep it, because a second one could hide the empty
    // value under test.
    const std::string args = options.find("--data-dir") == std::string::npos ? "--data-dir " + data.string() + " " + options
                                                                              : options;
    const fs::path errFile = d.path / "err.txt";
    const std::string cmd = env + BC_BRINDLECOVE_EXE + " --headless " + args + " >/dev/null 2>" + errFile.string();
    const int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // system() returns a wait status, not the exit code; the code may be read only if the shell
    // ended normally.
    ASSERT_TRUE(WIFEXITED(status)) << c.line << c.options;
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.line << c.options << ": " << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.line << c.options << ": " << err;
    // Checked before anything ran: no save anywhere, not even the line before.
    EXPECT_FALSE(fs::exists(data / "SaveData.db")) << c.line << c.options;
    // With the XDG variables empty, the usual place for user data is .local/share under HOME, so a
    // fallback to the player's folder would show up here.
    EXPECT_FALSE(fs::exists(d.path / ".local")) << c.line << c.options;
  }
}

// The accepting side of the limits: the longest step, a float close to the largest one, a float
// too small to hold, and text beyond ASCII.
TEST(RunnerLimits, TheLargestStepsAndFloatsAreAccepted) {
  TempDir d;
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = d.path;
  ScriptRunner r(o, out, demo::install);
  // 2592000 s is exactly the 30 days allowed, taking 1 December to 31 December. 3.4e38 still fits
  // a 32-bit float, whose largest value is about 3.403e38, while the 1e39 of the test above does
  // not. state and the three save.get lines print, hence four results.
  r.run(ScriptRunner::parse("clock 2200-12-01T00:00:00Z\nclock.advance 2592000\nstate\n"
                            "save.set Big float 3.4e38\nsave.get Big\nsave.set Tiny float 1e-50\nsave.get Tiny\n"
                            "save.set Name text \"Çiftlik 🐑\"\nsave.get Name\n",
                            "test"),
        "test");
  std::istringstream in(out.str());
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["utc"], "2200-12-31T00:00:00Z") << "30 days later";
  EXPECT_FLOAT_EQ(lines[1]["value"].get<float>(), 3.4e38f);
  EXPECT_EQ(lines[2]["value"].get<float>(), 0.0f) << "too small for a float reads as 0, not as an error";
  EXPECT_EQ(lines[3]["value"], "Çiftlik 🐑");
}

// Calls the check directly, without a script, so sequences that differ by a byte or two can be
// compared: \xc3\xa7 is accepted, but \xc3 alone is cut short and refused.
TEST(RunnerLimits, Utf8CheckFollowsTheStandardsEdges) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"", true},           {"ascii", true},         {"\xc3\xa7", true},          {"\xf4\x8f\xbf\xbf", true},
      {"\xc0\xaf", false},  {"\xe0\x80\xaf", false}, {"\xed\xa0\x80", false},     {"\xf4\x90\x80\x80", false},
      {"\x80", false},      {"\xc3", false},         {"\xe2\x82", false},         {"\xf5\x80\x80\x80", false},
  };
  // PrintToString writes the bytes as escapes, so a failing case can be recognised even when its
  // text is not printable.
  for (const Case& c : cases) EXPECT_EQ(ScriptLimits::isUtf8(c.text), c.ok) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace bc
