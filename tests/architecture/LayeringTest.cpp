// The rule of the rooms: only frontend/ sees SDL, OpenGL and ImGui, and the
// engine layer never includes game code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(BC_SOURCE_ASSET_DIR).parent_path();

std::vector<std::string> offendingIncludes(const std::vector<std::string>& folders, const std::regex& forbidden) {
  std::vector<std::string> found;
  for (const auto& folder : folders) {
    const fs::path dir = kRoot / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entry.path());
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        if (line.rfind("#include", 0) == 0 && std::regex_search(line, forbidden))
          found.push_back(fs::relative(entry.path(), kRoot).string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  return found;
}

std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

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

}  // namespace
