#pragma once

#include "core/Game.h"

namespace bc::platform {
class Toggle;
}

namespace bc {

// The consent screen of the first start, before the language choice: a
// switch for personalised advertising (off until the player turns it on),
// the policies of the advertising networks and the game's own, and Agree,
// which saves the answer and uncovers the language choice lying under it.
class ConsentScreen : public GameBehaviour {
  BC_COMPONENT(ConsentScreen, "GDPR")
 public:
  platform::Toggle* personalised = nullptr;  // the switch
  platform::GameObject* checkMark = nullptr;  // shown while it is on

  static void registerOperations(platform::OperationRegistry& ops);

  // A tap on the switch: flips it and passes the new state on.
  void Personilizedata();
  void Agree();
  void AdsPrivacy();
  void NetworkOnePrivacy();
  void NetworkTwoPrivacy();
  void GamePrivacy();

 protected:
  void start() override;

 private:
  void apply(bool on);
};

}  // namespace bc
