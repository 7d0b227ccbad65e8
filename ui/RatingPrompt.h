#pragma once

#include "core/Game.h"

namespace bc::platform {
class Text;
}
#include "platform/Task.h"

namespace bc {

// The rating prompt: "enjoying the farm?" with rate and decline. Shown by
// RatingPromptOpener; it takes the panel-open flag through the panel owner
// like any panel, so it never comes up over another one.
class RatingPrompt : public GameBehaviour {
  BC_COMPONENT(RatingPrompt, "RateUs")
 public:
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  platform::Text* buttonText = nullptr;

  static void registerOperations(platform::OperationRegistry& ops);

  // Opens the prompt; false (nothing shown) when another panel is open.
  bool show();
  void Feedbacknow();  // rate: the game's store page
  void Close2();       // decline

 private:
  platform::Task closeLater();
  void close();
};

}  // namespace bc
