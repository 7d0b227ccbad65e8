#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bc::frontend {

// Where the capture key's pictures go and what they are called: under the
// player's pictures folder, each with a name no earlier capture has, so a
// second picture in the same second never replaces the first.
class ScreenshotFiles {
 public:
  using Environment = std::function<std::optional<std::string>(const std::string&)>;

  // XDG_PICTURES_DIR from the environment, else from
  // $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset), else the data
  // folder; a "Brindlecove" folder inside it. A relative or empty entry is
  // ignored: it would land wherever the game was started from.
  static std::filesystem::path folder(const Environment& env, const std::filesystem::path& dataDir);
  // "<folder>/brindlecove_<stamp>.png", or with "_2", "_3"... when that file
  // exists already. `stamp` is the local time as yyMMdd_HHmmss.
  static std::filesystem::path uniqueName(const std::filesystem::path& folder, const std::string& stamp);
  // The process environment.
  static Environment systemEnvironment();
};

}  // namespace bc::frontend
