#pragma once

#include <cstdint>
#include <memory>

#include "core/Game.h"
#include "platform/SceneManager.h"

namespace bc {

// The first-start language choice: six buttons, one per language code.
// Choosing saves Dilimiz, selects the texts and opens the first farm.
class StartLanguageChoice : public GameBehaviour {
  BC_COMPONENT(StartLanguageChoice, "LanguageChooseStart")
 public:
  explicit StartLanguageChoice(platform::GameObject* loading) : loading_(loading) {}

  static void registerOperations(platform::OperationRegistry& ops);

  void chooseEnglish() { choose(1); }
  void chooseSpanish() { choose(2); }
  void chooseRussian() { choose(3); }
  void chooseFrench() { choose(4); }
  void chooseTurkish() { choose(5); }
  void chooseGerman() { choose(6); }

  const std::shared_ptr<platform::SceneLoad>& sceneLoad() const { return load_; }

 private:
  void choose(std::int32_t code);

  platform::GameObject* loading_;
  std::shared_ptr<platform::SceneLoad> load_;
};

}  // namespace bc
