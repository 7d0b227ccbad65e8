#pragma once

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The privacy and terms notice of the very first start. A second after the
// first screen shows, if the player has neither accepted it nor chosen a
// language, game time stops and the notice shows; Accept saves the answer
// and lets time run again.
class PrivacyPrompt : public GameBehaviour {
  BC_COMPONENT(PrivacyPrompt, "PrivacyPoliycStart")
 public:
  platform::GameObject* prompt = nullptr;

  static void registerOperations(platform::OperationRegistry& ops);

  void Privacy();
  void Terms();
  void Accept();

  bool timeStopped() const { return stopped_; }

 protected:
  void start() override;
  void onDestroy() override;

 private:
  bool answered() const;
  platform::Task showLater();
  bool stopped_ = false;
};

}  // namespace bc
