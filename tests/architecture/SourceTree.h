#pragma once

// What the architecture tests read: the source tree this build came from,
// line by line.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bc::testing {

inline std::filesystem::path sourceRoot() { return std::filesystem::path(BC_SOURCE_ASSET_DIR).parent_path(); }

struct SourceLine {
  std::filesystem::path path;      // as found on disk
  std::filesystem::path relative;  // to the source root
  int number = 0;                  // from 1
  const std::string& text;
};

// Calls f(const SourceLine&) for every line of every header and source file
// under the given folders of the source root; a folder that does not exist
// is skipped.
template <class F>
void forEachSourceLine(const std::vector<std::string>& folders, F&& f) {
  namespace fs = std::filesystem;
  const fs::path root = sourceRoot();
  for (const auto& folder : folders) {
    const fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const fs::path relative = fs::relative(entry.path(), root);
      std::ifstream in(entry.path());
      int n = 0;
      for (std::string line; std::getline(in, line);) f(SourceLine{entry.path(), relative, ++n, line});
    }
  }
}

// "file:line: text", the way the tests report a line they object to.
inline std::string describe(const SourceLine& l) {
  return l.relative.generic_string() + ":" + std::to_string(l.number) + ": " + l.text;
}

inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

}  // namespace bc::testing
