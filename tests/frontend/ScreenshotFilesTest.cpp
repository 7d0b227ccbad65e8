// Where the capture key's pictures go and that a new one never replaces an
// earlier one.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "frontend/ScreenshotFiles.h"
#include "tests/frontend/TempFolder.h"

namespace bc::frontend {
namespace {

// The map is captured by value, so the returned lookup keeps its own copy and stays usable after
// the argument is gone. A name that is not in the map gives nullopt, which differs from a variable
// set to an empty text.
ScreenshotFiles::Environment envOf(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(ScreenshotFiles, ThePicturesFolderComesFromTheEnvironmentThenUserDirsThenTheDataFolder) {
  testing::TempFolder tmp;
  const std::filesystem::path config = tmp / "config";
  std::filesystem::create_directories(config);
  // The wanted entry comes after a comment line and another folder's entry, so the lookup has to
  // get past both. $HOME is plain text here. The stream is a temporary that closes at the end of
  // the statement, so the file is complete before any case reads it.
  std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                              "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const std::filesystem::path data = tmp / "data";
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    std::filesystem::path expected;
  };
  // The first case sets both sources, so it settles which one wins. The third points HOME at a
  // folder that is never created, leaving no user-dirs.dirs to find there.
  const Case cases[] = {
      {"the environment wins", {{"XDG_PICTURES_DIR", "/pics"}, {"XDG_CONFIG_HOME", config.string()}, {"HOME", "/home/p"}},
       "/pics/Brindlecove"},
      {"user-dirs.dirs, $HOME expanded", {{"XDG_CONFIG_HOME", config.string()}, {"HOME", "/home/p"}},
       "/home/p/Bilder/Brindlecove"},
      {"a relative entry is not a folder to trust", {{"XDG_PICTURES_DIR", "Pictures"}, {"HOME", (tmp / "nohome").string()}},
       data / "Screenshots"},
      {"nothing known: the data folder, never the root", {}, data / "Screenshots"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenshotFiles::folder(envOf(c.env), data), c.expected) << c.what;
}

TEST(ScreenshotFiles, CapturesInTheSameSecondKeepNamesOfTheirOwn) {
  testing::TempFolder tmp;
  const std::string stamp = "261225_103000";
  std::vector<std::filesystem::path> names;
  // Each name becomes a real file before the next is asked for, so the folder itself shows which
  // names are taken: the plain name, then _2, then _3.
  for (int i = 0; i < 3; ++i) {
    names.push_back(ScreenshotFiles::uniqueName(tmp.path(), stamp));
    std::ofstream(names.back()) << "png";
  }
  EXPECT_EQ(names[0].filename(), "brindlecove_261225_103000.png");
  EXPECT_EQ(names[1].filename(), "brindlecove_261225_103000_2.png");
  EXPECT_EQ(names[2].filename(), "brindlecove_261225_103000_3.png");
  // Three files are already in the folder, yet a new stamp starts again without a number.
  EXPECT_EQ(ScreenshotFiles::uniqueName(tmp.path(), "261225_103001").filename(), "brindlecove_261225_103001.png");
}

}  // namespace
}  // namespace bc::frontend
