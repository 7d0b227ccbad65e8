#pragma once

#include "core/Game.h"

namespace bc::platform {
class Button;
class InputField;
class Text;
}  // namespace bc::platform

namespace bc {

class Leaderboard;

// The player-name prompt on the leaderboard page. The name goes out to
// every other player's list, so it must pass NameRules: at least three
// characters, no more than a row holds, and nothing that could pass for the
// reply's separator, a text tag or a control character. The button stays
// off until it does, and the hint under the field says why.
class PlayerNamePrompt : public GameBehaviour {
  BC_COMPONENT(PlayerNamePrompt, "NameSettings")
 public:
  platform::InputField* field = nullptr;
  platform::Button* confirm = nullptr;
  platform::Text* hint = nullptr;         // why the name cannot be taken, empty while it can
  platform::GameObject* prompt = nullptr;  // the name area, hidden once named
  Leaderboard* leaderboard = nullptr;

  bool acceptable() const;
  void SaveName();

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void update() override;
};

}  // namespace bc
