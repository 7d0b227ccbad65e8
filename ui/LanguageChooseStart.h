#pragma once

#include <cstdint>
#include <memory>

#include "core/Game.h"
#include "platform/SceneManager.h"

namespace bc {

// The first-start language choice: six buttons, one per language code.
// Choosing saves Dilimiz, selects the texts and opens the first farm.
class LanguageChooseStart : public GameBehaviour {
  BC_COMPONENT(LanguageChooseStart)
 public:
  explicit LanguageChooseStart(platform::GameObject* loading) : loading_(loading) {}

  static void registerOperations(platform::OperationRegistry& ops);

  void Eng() { choose(1); }
  void SP() { choose(2); }
  void RU() { choose(3); }
  void FR() { choose(4); }
  void TR() { choose(5); }
  void GR() { choose(6); }

  const std::shared_ptr<platform::SceneLoad>& sceneLoad() const { return load_; }

 private:
  void choose(std::int32_t code);

  platform::GameObject* loading_;
  std::shared_ptr<platform::SceneLoad> load_;
};

}  // namespace bc
