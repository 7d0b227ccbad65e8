/*
 * Chooses the folder for captures and a free file name inside it. The folder comes from the first
 * source that yields an absolute path: the environment, then the user-dirs file, then the data
 * folder. Variables are read through the Environment function passed in, so the lookup can run on
 * made-up values. Nothing here creates a folder or a file.
 */
#include "frontend/ScreenshotFiles.h"

#include <cstdlib>
#include <fstream>

namespace bc::frontend {

namespace {

// $HOME and ${HOME} at the start of a user-dirs entry.
std::string expandHome(std::string value, const ScreenshotFiles::Environment& env) {
  for (const std::string lead : {"$HOME", "${HOME}"})
    if (value.rfind(lead, 0) == 0) {
      // Without a home the entry becomes an empty string, which usable() turns down.
      const std::optional<std::string> home = env("HOME");
      if (!home || home->empty()) return {};
      return *home + value.substr(lead.size());
    }
  return value;
}

std::optional<std::filesystem::path> usable(const std::string& value) {
  if (value.empty()) return std::nullopt;
  std::filesystem::path p(value);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

std::optional<std::filesystem::path> fromUserDirs(const ScreenshotFiles::Environment& env) {
  std::filesystem::path config;
  if (auto c = env("XDG_CONFIG_HOME"); c && !c->empty()) {
    config = *c;
  } else if (auto home = env("HOME"); home && !home->empty()) {
    config = std::filesystem::path(*home) / ".config";
  } else {
    return std::nullopt;
  }
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    // XDG_PICTURES_DIR="$HOME/Pictures"
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    // The quotes go first because expandHome() matches only at the very start of the string.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // The first matching line decides: if its path is unusable, the search ends there and folder()
    // uses the data directory.
    return usable(expandHome(value, env));
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path ScreenshotFiles::folder(const Environment& env, const std::filesystem::path& dataDir) {
  std::optional<std::filesystem::path> pictures;
  if (auto v = env("XDG_PICTURES_DIR")) pictures = usable(expandHome(*v, env));
  if (!pictures) pictures = fromUserDirs(env);
  return pictures ? *pictures / "Brindlecove" : dataDir / "Screenshots";
}

std::filesystem::path ScreenshotFiles::uniqueName(const std::filesystem::path& folder, const std::string& stamp) {
  const std::string base = "brindlecove_" + stamp;
  std::filesystem::path file = folder / (base + ".png");
  // Counting begins at 2 because the plain name is the first: with the plain and "_2" files
  // present, the result ends in "_3".
  for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (base + "_" + std::to_string(n) + ".png");
  return file;
}

ScreenshotFiles::Environment ScreenshotFiles::systemEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    if (const char* v = std::getenv(name.c_str())) return std::string(v);
    return std::nullopt;
  };
}

}  // namespace bc::frontend
