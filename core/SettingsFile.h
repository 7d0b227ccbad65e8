#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Settings.h"

namespace bc {

// Reads the settings file. A missing file is no problem (every value keeps
// its default); a file that is not a JSON object, or a key of the wrong type,
// is reported and the game goes on with the defaults for what could not be
// read. Unknown keys are reported and ignored, so a typo does not go unseen.
class SettingsFile {
 public:
  static constexpr const char* kFileName = "settings.json";
  // A settings file is a few lines; anything longer is not one.
  static constexpr std::size_t kMaxBytes = 1u << 20;

  struct Result {
    Settings settings;
    std::vector<std::string> problems;  // each names the file, and the key when there is one
  };
  static Result read(const std::filesystem::path& file);
};

}  // namespace bc
