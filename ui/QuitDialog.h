#pragma once

#include "core/Game.h"

namespace bc::platform {
class Text;
}

namespace bc {

// The back key's question on the farm: leave the game? It opens over any
// panel that is up (through the panel owner's stack, so "No" hands that
// panel its taps back rather than letting them through to the farm).
class QuitDialog : public GameBehaviour {
  BC_COMPONENT(QuitDialog, "QuitGameManager")
 public:
  platform::GameObject* dialog = nullptr;
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  platform::Text* yesLabel = nullptr;
  platform::Text* noLabel = nullptr;

  void YES();
  void NO();

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void update() override;
};

}  // namespace bc
