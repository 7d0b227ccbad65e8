#pragma once

#include <filesystem>

namespace bc {

// Where a user's saves and settings live, following the XDG conventions.
class Paths {
 public:
  static std::filesystem::path defaultDataDir();    // $XDG_DATA_HOME/brindlecove
  static std::filesystem::path defaultConfigDir();  // $XDG_CONFIG_HOME/brindlecove
};

}  // namespace bc
