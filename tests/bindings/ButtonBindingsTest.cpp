// Every operation bound to a button, in every scene the game registers, is one
// its target object can run. A broken binding otherwise shows only when the
// button is clicked, as a log line nobody reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "scenes/GameFactory.h"
#include "platform/ui/Button.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

using platform::Button;
using platform::GameObject;
using platform::OperationBinding;
using platform::OperationRegistry;

// What OperationRegistry::invoke would find on the target: "Class::Op" needs a
// component of that class carrying the operation, a bare "Op" any component.
bool runsOn(const OperationRegistry& ops, const GameObject& target, const std::string& operation) {
  std::string cls, op = operation;
  if (auto p = operation.find("::"); p != std::string::npos) {
    cls = operation.substr(0, p);
    op = operation.substr(p + 2);
  }
  if (op.empty()) return false;
  for (const auto& c : target.components()) {
    if (c->destroyed()) continue;
    const std::string type = c->typeName();
    if ((cls.empty() || type == cls) && ops.has(type, op)) return true;
  }
  return false;
}

struct Walk {
  std::size_t bindings = 0;
  std::vector<std::string> broken;  // scene, button, event, operation and why
};

// Every button of every object, active or not, as built so far.
void checkButtons(Game& game, const std::string& scene, Walk& walk) {
  for (const auto& o : game.objects()) {
    if (o->destroyed()) continue;
    for (Button* b : o->getComponents<Button>()) {
      const std::pair<const char*, const std::vector<OperationBinding>*> events[] = {
          {"click", &b->onClick}, {"down", &b->onDown}, {"up", &b->onUp}};
      for (const auto& [event, bindings] : events)
        for (const OperationBinding& binding : *bindings) {
          ++walk.bindings;
          const GameObject* target = binding.targetPath.empty() ? o.get() : game.findPath(binding.targetPath);
          std::string why;
          if (!target)
            why = "no object " + binding.targetPath;
          else if (!runsOn(game.operations(), *target, binding.operation))
            why = "no operation " + binding.operation + " on " + target->path();
          if (!why.empty())
            walk.broken.push_back(scene + ": " + o->path() + " (" + event + " " + binding.operation + "): " + why);
        }
    }
  }
}

TEST(ButtonBindings, EveryBindingInEverySceneReachesAnOperation) {
  std::vector<std::string> scenes;
  {
    testing::TempDir dir("bc-bindings");
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir.path;
    scenes = GameFactory::make(o)->scenes().names();
  }
  // The scenes a player reaches today; any other registered scene is walked too.
  std::vector<std::string> withButtons = {"Languages"};
  for (int age = 1; age <= 7; ++age) withButtons.push_back("Bolum" + std::to_string(age));
  for (const auto& name : withButtons)
    ASSERT_NE(std::find(scenes.begin(), scenes.end(), name), scenes.end()) << name << " is not registered";
  ASSERT_NE(std::find(scenes.begin(), scenes.end(), Game::kBootScene), scenes.end());

  std::vector<std::string> broken;
  for (const auto& scene : scenes) {
    // A game of its own for each scene, so that nothing another left behind shows here.
    testing::TempDir dir("bc-bindings");
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir.path;
    auto made = GameFactory::make(o);
    Game& game = *made;
    game.log().setSink([](const std::string&) {});
    game.wallClock().set(*platform::WallClock::parseUtc("2026-12-22T10:00:00Z"));
    game.scenes().loadImmediate(scene);
    // Some buttons are bound when their behaviours start.
    for (int f = 0; f < 30; ++f) game.step(1.0f / 60);
    ASSERT_EQ(game.scenes().activeName(), scene) << "the scene moved on before it was looked at";
    // And what the scene makes later from its templates, made here in it.
    for (const auto& path : game.resources().paths()) game.resources().instantiate(game, path);

    Walk walk;
    checkButtons(game, scene, walk);
    if (std::find(withButtons.begin(), withButtons.end(), scene) != withButtons.end()) {
      EXPECT_GT(walk.bindings, 0u) << scene << " has no bound button: the walk found nothing to check";
    }
    broken.insert(broken.end(), walk.broken.begin(), walk.broken.end());
  }
  std::string report;
  for (const auto& line : broken) report += "\n  " + line;
  EXPECT_TRUE(broken.empty()) << broken.size() << " button bindings lead nowhere:" << report;
}

}  // namespace
}  // namespace bc
