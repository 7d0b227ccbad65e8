// Game code names a save key through core/SaveKeys.h, where a misspelling
// does not compile; a key written as a string at the call would bring the
// silent typo back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(BC_SOURCE_ASSET_DIR).parent_path();

TEST(SaveKeyUse, NoSaveCallInTheGameNamesItsKeyWithAString) {
  // A string opening the key of a load, save or existence check: a whole key
  // or the prefix of a numbered one.
  const std::regex literalKey(R"re(\b(save|load)(Int|Float|Bool|Text|List)\(\s*"|\b(exists|listExists)\(\s*")re");
  std::vector<std::string> found;
  for (const char* folder : {"core", "stations", "visitors", "facilities", "progression", "ui", "scenes"}) {
    const fs::path dir = kRoot / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entry.path());
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        if (std::regex_search(line, literalKey))
          found.push_back(fs::relative(entry.path(), kRoot).string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  std::string list;
  for (const auto& f : found) list += f + "\n";
  EXPECT_TRUE(found.empty()) << "save keys written as strings (use keys:: from core/SaveKeys.h):\n" << list;
}

}  // namespace
