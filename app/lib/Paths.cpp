#include "app/lib/Paths.h"

#include <cstdlib>

namespace bc {

namespace {
std::filesystem::path xdg(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && *v == '/') return std::filesystem::path(v) / "brindlecove";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallback / "brindlecove";
}
}  // namespace

std::filesystem::path Paths::defaultDataDir() { return xdg("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path Paths::defaultConfigDir() { return xdg("XDG_CONFIG_HOME", ".config"); }

}  // namespace bc
