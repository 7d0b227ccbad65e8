// The rule of the rooms: only frontend/ sees SDL, OpenGL and ImGui, the
// engine layer never includes game code, and every folder includes only the
// folders its row of the table below allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/architecture/SourceTree.h"

namespace {

namespace fs = std::filesystem;
namespace src = bc::testing;

const fs::path kRoot = src::sourceRoot();

// Which folders the code of each folder may include, besides its own. A
// folder inside another one (app/lib) has a row of its own.
struct Layer {
  std::string folder;
  std::vector<std::string> mayInclude;
};

const std::vector<Layer> kLayers = {
    // The engine: knows nothing of the game.
    {"platform", {}},
    // The Game and what it owns: state, balances, boot, formatting, the text
    // tables and the one sound player. Lang and SoundManager live here rather
    // than in ui/ because the Game builds and selects the tables (Game::lang)
    // and holds the player (Game::sound), and boot starts the music; with
    // them in ui/, core and ui would include each other.
    {"core", {"platform"}},
    // Screens, widgets' behaviours and the camera, used by every farm folder;
    // they know no farm folder.
    {"ui", {"core", "platform"}},
    // The farm itself. Its three folders call each other directly: a zone
    // queues visitors and a station hands its animal to one, the animal follows
    // its buyer; a visitor picks the desk with the shortest queue and a desk
    // bills the visitor and sends back an unpaid animal; the barn and its
    // carriers feed the stations, and an empty pen prompts the barn.
    {"stations", {"core", "platform", "ui", "visitors", "facilities"}},
    {"visitors", {"core", "platform", "ui", "stations", "facilities"}},
    {"facilities", {"core", "platform", "ui", "stations", "visitors"}},
    // Quests, boosts, ages and statistics watch the farm; no farm folder
    // includes them.
    {"progression", {"core", "platform", "ui", "stations", "visitors", "facilities"}},
    // The builders and the composition root (GameFactory): they put every game
    // folder together, and nothing below them includes them.
    {"scenes", {"core", "platform", "ui", "stations", "visitors", "facilities", "progression"}},
    // The headless runner, its scripts and replays: drives a Game made by the
    // composition root.
    {"app/lib", {"core", "platform", "scenes"}},
    // The window, and main() with the version: on top of everything.
    {"frontend", {"core", "platform", "ui", "stations", "visitors", "facilities", "progression", "scenes", "app/lib"}},
    {"app", {"core", "platform", "ui", "stations", "visitors", "facilities", "progression", "scenes", "app/lib",
             "frontend"}},
    // Tests and benchmarks link the headless library, not the window.
    {"tests", {"core", "platform", "ui", "stations", "visitors", "facilities", "progression", "scenes", "app/lib"}},
    // The window's own tests (its step clock, real windows under a virtual
    // display) are the one place a test sees the front end.
    {"tests/frontend", {"core", "platform", "ui", "stations", "visitors", "facilities", "progression", "scenes", "app/lib",
                        "frontend", "tests"}},
    // The reference server is a program of its own: it knows nothing of the game.
    {"server", {}},
    {"bench", {"core", "platform", "ui", "stations", "visitors", "facilities", "progression", "scenes", "app/lib"}},
};

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// The row a path (relative to the root) belongs to: the longest folder of
// the table it lies in.
const Layer* layerOf(const fs::path& relative) {
  const std::string s = relative.generic_string();
  const Layer* best = nullptr;
  for (const auto& l : kLayers)
    if (s.rfind(l.folder + "/", 0) == 0 && (!best || l.folder.size() > best->folder.size())) best = &l;
  return best;
}

// The file an include names, relative to the root: beside the including file
// first, then from the root (the include directory of every target). Headers
// that are not ours (system, libraries) give nothing.
std::optional<fs::path> resolve(const fs::path& includer, const std::string& name, bool quoted) {
  if (quoted) {
    const fs::path beside = (includer.parent_path() / name).lexically_normal();
    if (fs::is_regular_file(beside)) return fs::relative(beside, kRoot);
  }
  const fs::path fromRoot = (kRoot / name).lexically_normal();
  if (fs::is_regular_file(fromRoot)) return fs::relative(fromRoot, kRoot);
  return std::nullopt;
}

std::string allowedText(const Layer& l) {
  if (l.mayInclude.empty()) return "nothing of the game";
  std::string s;
  for (const auto& f : l.mayInclude) s += (s.empty() ? "" : ", ") + f;
  return s;
}

// Every include of the table's folders that its row does not allow, as
// "file:line: include (folder may include ...)".
std::vector<std::string> includesOutsideTheTable() {
  static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
  std::vector<std::string> found;
  for (const auto& layer : kLayers) {
    src::forEachSourceLine({layer.folder}, [&](const src::SourceLine& l) {
      if (layerOf(l.relative) != &layer) return;  // a sub-folder with its own row
      std::smatch m;
      if (!std::regex_search(l.text, m, include)) return;
      const auto target = resolve(l.path, m[2].str(), m[1].str() == "\"");
      if (!target) return;
      const Layer* to = layerOf(*target);
      if (!to || to == &layer) return;
      if (std::find(layer.mayInclude.begin(), layer.mayInclude.end(), to->folder) != layer.mayInclude.end()) return;
      found.push_back(l.relative.generic_string() + ":" + std::to_string(l.number) + ": " + target->generic_string() +
                      " (" + layer.folder + " may include " + allowedText(layer) + ")");
    });
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> offendingIncludes(const std::vector<std::string>& folders, const std::regex& forbidden) {
  std::vector<std::string> found;
  src::forEachSourceLine(folders, [&](const src::SourceLine& l) {
    if (l.text.rfind("#include", 0) == 0 && std::regex_search(l.text, forbidden)) found.push_back(src::describe(l));
  });
  return found;
}

std::string join(const std::vector<std::string>& lines) { return src::joinLines(lines); }

TEST(Layering, OnlyTheFrontEndSeesTheWindowLibraries) {
  const std::regex windowLibs(R"(SDL|GL/|GLES|glad|imgui|KHR/)", std::regex::icase);
  auto found = offendingIncludes({"platform", "core", "stations", "visitors", "facilities", "progression", "ui",
                                  "scenes", "app/lib"},
                                 windowLibs);
  EXPECT_TRUE(found.empty()) << join(found);
}

TEST(Layering, TheEngineLayerKnowsNothingOfTheGame) {
  const std::regex gameHeaders(R"("(core|stations|visitors|facilities|progression|ui|scenes|app|frontend)/)");
  auto found = offendingIncludes({"platform"}, gameHeaders);
  EXPECT_TRUE(found.empty()) << join(found);
}

TEST(Layering, EveryIncludeIsOneTheTableAllows) {
  auto found = includesOutsideTheTable();
  EXPECT_TRUE(found.empty()) << join(found);
}

TEST(Layering, EveryFolderWithCodeHasARow) {
  std::vector<std::string> missing;
  for (auto it = fs::recursive_directory_iterator(kRoot); it != fs::recursive_directory_iterator(); ++it) {
    // Hidden folders and build trees (wherever CMake was pointed) hold no code of ours.
    if (it->is_directory() &&
        (it->path().filename().string().starts_with(".") || fs::exists(it->path() / "CMakeCache.txt"))) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !isSource(it->path())) continue;
    const fs::path file = fs::relative(it->path(), kRoot);
    if (!layerOf(file)) missing.push_back(file.generic_string());
  }
  EXPECT_TRUE(missing.empty()) << "code outside every row of the table:\n" << join(missing);
}

}  // namespace
