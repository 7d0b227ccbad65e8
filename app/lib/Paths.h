#pragma once

#include <filesystem>
#include <vector>

namespace bc {

// Where a user's saves and settings live, following the XDG conventions, and
// where the game's own data files (the assets folder) are.
class Paths {
 public:
  static std::filesystem::path defaultDataDir();    // $XDG_DATA_HOME/brindlecove
  static std::filesystem::path defaultConfigDir();  // $XDG_CONFIG_HOME/brindlecove

  // The folder of the running program; argv0 is the fallback where
  // /proc/self/exe cannot be read. Empty when neither tells.
  static std::filesystem::path executableDir(const char* argv0);

  // Where the assets are looked for, in order, for a program in exeDir:
  // beside it (<exe dir>/assets, an unpacked copy), under its install prefix
  // (<exe dir>/../share/brindlecove/assets), then the source tree the program
  // was built from, so a developer's build runs without installing.
  static std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& exeDir,
                                                            const std::filesystem::path& sourceDir = BC_SOURCE_ASSET_DIR);
  // The first candidate that holds the assets; empty when none does.
  static std::filesystem::path findAssetDir(const std::filesystem::path& exeDir,
                                            const std::filesystem::path& sourceDir = BC_SOURCE_ASSET_DIR);
  // A folder holds the assets when it has the language tables and the farm layouts.
  static bool isAssetDir(const std::filesystem::path& dir);
};

}  // namespace bc
