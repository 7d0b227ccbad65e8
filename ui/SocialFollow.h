#pragma once

#include "core/Game.h"

namespace bc::platform {
class Text;
}

namespace bc {

// The follow-us prompt: an icon beside the offers once the farm has more
// than one zone, a panel that opens from it, and 50 crystals the first time
// the player follows. Following or declining answers it for good
// (instagramtamamlandi): the icon never shows again.
class SocialFollow : public GameBehaviour {
  BC_COMPONENT(SocialFollow, "instagramFollow")
 public:
  static constexpr std::int32_t kReward = 50;
  platform::GameObject* icon = nullptr;
  platform::GameObject* panel = nullptr;
  platform::GameObject* cashOfferIcon = nullptr;  // the icon shows along with it
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;

  static void registerOperations(platform::OperationRegistry& ops);

  void Openme();
  void IconTapped();
  void Feedbacknow();  // follow
  void Close2();       // decline

  bool answered();

 protected:
  void start() override;
  void update() override;

 private:
  void closePanel();
  bool cashIconWasShown_ = false;
};

}  // namespace bc
