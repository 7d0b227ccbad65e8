#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bc::platform {
class Button;
class InputField;
class Text;
}  // namespace bc::platform

namespace bc {

// The farm-name prompt, asked once: opened from the farm's name in the top
// bar until a name is saved. The name is checked by NameRules (3 to 10
// characters, no separator, tag or control characters); three presses on an
// empty field fill in "FARM", and the next press keeps it.
class FarmNamePrompt : public GameBehaviour {
  BC_COMPONENT(FarmNamePrompt, "FirstNameChooser")
 public:
  static constexpr std::int32_t kEmptyPressesForDefault = 2;  // more than this fill in the default
  static constexpr const char* kDefaultName = "FARM";

  platform::GameObject* prompt = nullptr;
  platform::InputField* field = nullptr;
  platform::Button* doneButton = nullptr;
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  platform::Text* doneLabel = nullptr;
  platform::Text* entranceText = nullptr;  // the top bar's farm name
  std::int32_t emptyPresses = 0;           // clicketime

  // NameOpener.NamesOpen: shows the prompt while no farm name was saved.
  void NamesOpen();
  void Done();

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void update() override;
};

}  // namespace bc
