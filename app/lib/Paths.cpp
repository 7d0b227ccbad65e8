/*
 * Works out the folders the program uses on disk. Saves and settings come from the XDG variables
 * or the home folder. The assets are found by listing candidate folders around the running program
 * and the source tree, then testing each for two known files. Nothing here creates a folder or
 * throws for a missing one: an empty path means not found.
 */
#include "app/lib/Paths.h"

#include <cstdlib>
#include <system_error>

namespace bc {

namespace {
std::filesystem::path xdg(const char* var, const char* fallback) {
  // Only an absolute value counts, as the XDG rules ask; a relative or empty one falls through to
  // HOME, and without HOME to the current folder. With HOME=/home/me and no XDG_DATA_HOME, the
  // data folder is /home/me/.local/share/brindlecove.
  if (const char* v = std::getenv(var); v && *v == '/') return std::filesystem::path(v) / "brindlecove";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallback / "brindlecove";
}
}  // namespace

std::filesystem::path Paths::defaultDataDir() { return xdg("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path Paths::defaultConfigDir() { return xdg("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path Paths::executableDir(const char* argv0) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && self.is_absolute()) return self.parent_path();
  if (!argv0 || !*argv0) return {};
  // Only a path says where the program is; a bare name was found on $PATH.
  const std::filesystem::path given(argv0);
  if (!given.has_parent_path()) return {};
  const auto full = std::filesystem::weakly_canonical(given, ec);
  return ec ? std::filesystem::path() : full.parent_path();
}

std::vector<std::filesystem::path> Paths::assetCandidates(const std::filesystem::path& exeDir,
                                                          const std::filesystem::path& sourceDir) {
  std::vector<std::filesystem::path> found;
  // An empty exeDir must be skipped, or "assets" would be looked up relative to the current
  // folder.
  if (!exeDir.empty()) {
    found.push_back(exeDir / "assets");
    // Where the install rules put the assets, relative to where they put the program.
    found.push_back((exeDir / BC_INSTALL_ASSETS_FROM_BIN).lexically_normal());
  }
  if (!sourceDir.empty()) found.push_back(sourceDir);
  return found;
}

std::filesystem::path Paths::findAssetDir(const std::filesystem::path& exeDir, const std::filesystem::path& sourceDir) {
  for (const auto& dir : assetCandidates(exeDir, sourceDir))
    if (isAssetDir(dir)) return dir;
  return {};
}

bool Paths::isAssetDir(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overload makes an unreadable folder count as no match instead of throwing.
  return std::filesystem::is_regular_file(dir / "lang" / "en.json", ec) &&
         std::filesystem::is_regular_file(dir / "scenes" / "Bolum1.json", ec);
}

}  // namespace bc
