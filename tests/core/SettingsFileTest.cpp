// The player's settings file: what is read from it, and what a broken one
// says while the game goes on with the defaults.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "core/SettingsFile.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Writes settings files into temporary folders and checks what is read from them and which
// problems are reported. The first tests call the reader directly; the last starts the real
// program and looks at its exit status, its error output and its save. Throughout, a problem is
// returned as text naming the file, and the settings it touches keep their defaults.
TEST(SettingsFile, ReadsWhatItCanAndNamesTheFileAndKeyOfWhatItCannot) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* host;  // leaderboardHost read back
    const char* ca;    // caFile read back
    std::vector<std::string> problems;
  };
  // Damage to the JSON costs the whole file: the malformed row has a readable host before the
  // break, yet an empty one is expected. A wrong type costs that key alone, so caFile is still
  // read beside it. A missing file is no problem at all.
  const Case cases[] = {
      {"missing", nullptr, "", "", {}},
      {"good",
       R"({"leaderboardHost": "scores.example.org", "leaderboardSecret": "1234", "cloudHost": "c.example.org",
           "cloudScript": "store.php", "caFile": "/etc/ca.pem"})",
       "scores.example.org", "/etc/ca.pem", {}},
      {"malformed", R"({"leaderboardHost": "scores.example.org",)", "", "", {"not valid JSON"}},
      {"not an object", R"(["scores.example.org"])", "", "", {"must hold one JSON object"}},
      {"wrong type", R"({"leaderboardHost": 42, "caFile": "/etc/ca.pem"})", "", "/etc/ca.pem",
       {"key \"leaderboardHost\" must be text (a JSON string), not number; using its default"}},
      {"null value", R"({"caFile": null})", "", "", {"key \"caFile\" must be text"}},
      {"unknown key", R"({"leaderbordHost": "x", "caFile": "/etc/ca.pem"})", "", "/etc/ca.pem",
       {"unknown key \"leaderbordHost\" ignored"}},
      {"not UTF-8", "{\"caFile\": \"\xff\"}", "", "", {"not valid JSON"}},
  };
  for (const Case& c : cases) {
    TempDir d;
    const fs::path file = d.path / "settings.json";
    if (c.text) std::ofstream(file, std::ios::binary) << c.text;
    const SettingsFile::Result r = SettingsFile::read(file);
    EXPECT_EQ(r.settings.leaderboardHost, c.host) << c.name;
    EXPECT_EQ(r.settings.caFile, c.ca) << c.name;
    // The loop below indexes both lists by the expected size, so a different count must stop the
    // test here.
    ASSERT_EQ(r.problems.size(), c.problems.size()) << c.name;
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      // A search from position 0 that must also match there is a test for the beginning of the
      // text.
      EXPECT_EQ(r.problems[i].rfind(file.string() + ": ", 0), 0u) << c.name << ": " << r.problems[i];
      EXPECT_NE(r.problems[i].find(c.problems[i]), std::string::npos) << c.name << ": " << r.problems[i];
    }
  }
}

TEST(SettingsFile, AFolderInItsPlaceIsReportedNotRead) {
  TempDir d;
  fs::create_directory(d.path / "settings.json");
  const SettingsFile::Result r = SettingsFile::read(d.path / "settings.json");
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("is a folder"), std::string::npos) << r.problems[0];
}

// The program reads the file where the README says, and a broken one does
// not stop it.
TEST(SettingsFile, TheGameReadsTheConfigFolderAtStartAndGoesOnWhenItIsBroken) {
  struct Case {
    const char* name;
    std::string args;  // more options; CONFIG stands for the file
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME", ""},
      {"HOME/.config", ""},
      {"--settings", "--settings CONFIG"},
  };
  for (const Case& c : cases) {
    TempDir d;
    const bool xdg = std::string(c.name) == "XDG_CONFIG_HOME";
    // Each row has its file in one place, so the message can come only from the lookup under test.
    const fs::path file = c.args.empty() ? (xdg ? d.path / "xdg" : d.path / "home" / ".config") / "brindlecove" /
                                               "settings.json"
                                         : d.path / "mine.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << R"({"cloudHost": ["a", "b"]})";
    std::string args = c.args;
    if (auto at = args.find("CONFIG"); at != std::string::npos) args.replace(at, 6, file.string());
    // The variable is set to nothing in the other rows, not left out, so a value from the
    // environment of the test run cannot lead the game elsewhere.
    const std::string env = "HOME=" + (d.path / "home").string() +
                            (xdg ? " XDG_CONFIG_HOME=" + (d.path / "xdg").string() : " XDG_CONFIG_HOME=") + " ";
    const std::string cmd = env + BC_BRINDLECOVE_EXE + " --headless --data-dir " + (d.path / "data").string() +
                            " --seconds 1 " + args + " >/dev/null 2>" + (d.path / "err.txt").string();
    const int status = std::system(cmd.c_str());
    // The result is a wait status, not an exit code; the code may be taken from it only after a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.name << ": the game goes on";
    std::ifstream err(d.path / "err.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(file.string() + ": key \"cloudHost\" must be text"), std::string::npos) << c.name << ": " << text;
    EXPECT_TRUE(fs::exists(d.path / "data" / "SaveData.db")) << c.name << ": the game ran";
  }
}

}  // namespace
}  // namespace bc
