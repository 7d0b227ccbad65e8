// docs/GLOSSARY.md is how a reader gets from a registered name or a save key
// to the code. It must list every behaviour the game registers and every key
// of the save-key catalogue, and nothing that is gone.
//
// Registered names are read from the source (every BC_COMPONENT in the game
// folders) because that also finds behaviours no scene holds yet, such as
// the monument timer or those made only from templates later in play. A
// second test builds every scene and template and checks that the source
// scan saw every behaviour they hold, so a registration the pattern cannot
// read does not slip past.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/BootSequence.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "scenes/FarmScene.h"
#include "tests/architecture/SourceTree.h"
#include "tests/core/TestGame.h"

namespace {

namespace fs = std::filesystem;

namespace src = bc::testing;

const fs::path kRoot = src::sourceRoot();
const std::vector<std::string> kGameFolders = {"core", "stations", "visitors", "facilities",
                                               "progression", "ui", "scenes"};

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Registration {
  std::string className;
  std::string file;  // relative to the source root
};

// Registered name -> class and file, for every BC_COMPONENT(...) under
// `folders`. A use the pattern cannot read (split over lines, a name built by
// another macro) goes to `unreadable` instead of being skipped.
std::map<std::string, Registration> scanRegistrations(const std::vector<std::string>& folders,
                                                      std::vector<std::string>* unreadable) {
  const std::regex use(R"re(BC_COMPONENT\(\s*(\w+)\s*(?:,\s*"([^"]+)"\s*)?\))re");
  std::map<std::string, Registration> found;
  src::forEachSourceLine(folders, [&](const src::SourceLine& l) {
    const std::string& line = l.text;
    if (line.find("BC_COMPONENT") == std::string::npos || line.find("#define") != std::string::npos ||
        line.find("//") < line.find("BC_COMPONENT"))
      return;
    std::smatch m;
    if (!std::regex_search(line, m, use)) {
      if (unreadable) unreadable->push_back(src::describe(l));
      return;
    }
    const std::string name = m[2].matched ? m[2].str() : m[1].str();
    found[name] = {m[1].str(), l.relative.string()};
  });
  return found;
}

// The lines of the glossary section headed "## title", up to the next "## ".
std::vector<std::string> glossarySection(const std::string& title) {
  std::ifstream in(kRoot / "docs" / "GLOSSARY.md");
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inside = line == "## " + title;
    else if (inside) lines.push_back(line);
  }
  return lines;
}

std::string join(const std::vector<std::string>& lines) { return src::joinLines(lines); }

TEST(Glossary, ListsEveryRegisteredBehaviourWithItsClassAndFile) {
  std::vector<std::string> unreadable;
  const auto registered = scanRegistrations(kGameFolders, &unreadable);
  EXPECT_TRUE(unreadable.empty()) << "registrations the scan cannot read:\n" << join(unreadable);
  ASSERT_FALSE(registered.empty()) << "no BC_COMPONENT found under " << kRoot;

  // | `Registered` | `Class` | file | what it is |
  const std::regex row(R"re(^\|\s*`([^`]+)`\s*\|\s*`([^`]+)`\s*\|\s*([^|]*?)\s*\|)re");
  std::map<std::string, Registration> rows;
  std::vector<std::string> problems;
  for (const std::string& line : glossarySection("Registered behaviours")) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    if (!rows.emplace(m[1].str(), Registration{m[2].str(), m[3].str()}).second)
      problems.push_back("`" + m[1].str() + "` has two rows");
  }
  ASSERT_FALSE(rows.empty()) << "docs/GLOSSARY.md has no \"Registered behaviours\" table";

  for (const auto& [name, reg] : registered) {
    auto it = rows.find(name);
    if (it == rows.end()) {
      problems.push_back("`" + name + "` (" + reg.className + ", " + reg.file + ") has no row");
      continue;
    }
    if (it->second.className != reg.className || it->second.file != reg.file)
      problems.push_back("`" + name + "`'s row says " + it->second.className + " in " + it->second.file +
                         ", the code says " + reg.className + " in " + reg.file);
  }
  for (const auto& [name, reg] : rows)
    if (!registered.count(name)) problems.push_back("`" + name + "` has a row but nothing registers it");
  EXPECT_TRUE(problems.empty()) << join(problems);
}

TEST(Glossary, TheSourceScanSeesEveryBehaviourTheScenesAndTemplatesHold) {
  std::set<std::string> known;
  for (const auto& [name, reg] : scanRegistrations(kGameFolders, nullptr)) known.insert(name);
  for (const auto& [name, reg] : scanRegistrations({"platform"}, nullptr)) known.insert(name);

  bc::testing::TestGame t;
  std::vector<std::string> scenes = {bc::Game::kBootScene, "Languages"};
  for (std::int32_t age = 1; age <= bc::FarmScene::kAges; ++age) scenes.push_back(bc::BootSequence::farmSceneName(age));
  std::set<std::string> unseenByScan;
  for (const std::string& scene : scenes) {
    t->scenes().load(scene);
    t.run(3 * bc::testing::TestGame::kFrame);
    ASSERT_EQ(t->scenes().activeName(), scene) << "the game does not build scene " << scene;
    // Templates are made later in play (visitors, info lines, effects): make each once here.
    for (const std::string& path : t->resources().paths()) t->resources().instantiate(t.game(), path);
    t.run(bc::testing::TestGame::kFrame);
    for (const auto& object : t->objects())
      for (const auto& c : object->components())
        if (!known.count(c->typeName())) unseenByScan.insert(std::string(c->typeName()) + " in " + scene);
  }
  EXPECT_TRUE(unseenByScan.empty()) << "behaviours the source scan did not find:\n"
                                    << join({unseenByScan.begin(), unseenByScan.end()});
}

TEST(Glossary, ListsEveryKeyOfTheSaveKeyCatalogue) {
  const std::string catalogue = readFile(kRoot / "core" / "SaveKeys.h");
  std::set<std::string> keys;  // a family as "prefix{n}"
  const std::regex single(R"re(inline constexpr char \w+\[\] = "([^"]+)";)re");
  const std::regex family(R"re(return "([^"]+)" \+ std::to_string\(n\);)re");
  for (std::sregex_iterator it(catalogue.begin(), catalogue.end(), single), end; it != end; ++it)
    keys.insert((*it)[1].str());
  for (std::sregex_iterator it(catalogue.begin(), catalogue.end(), family), end; it != end; ++it)
    keys.insert((*it)[1].str() + "{n}");
  ASSERT_GT(keys.size(), 100u) << "the catalogue's pattern no longer matches core/SaveKeys.h";

  // | `Key` | ... or | `Prefix`{n} | ...
  const std::regex row(R"re(^\|\s*`([^`]+)`(\{n\})?\s*\|)re");
  std::set<std::string> rows;
  for (const std::string& line : glossarySection("Save keys")) {
    std::smatch m;
    if (std::regex_search(line, m, row)) rows.insert(m[1].str() + m[2].str());
  }
  std::vector<std::string> problems;
  for (const auto& k : keys)
    if (!rows.count(k)) problems.push_back("`" + k + "` has no row");
  for (const auto& r : rows)
    if (!keys.count(r)) problems.push_back("`" + r + "` has a row but is not in the catalogue");
  EXPECT_TRUE(problems.empty()) << join(problems);
}

}  // namespace
