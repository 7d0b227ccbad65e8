#pragma once

#include "core/Game.h"

namespace bc {

class RatingPrompt;

// Every 100 s: a player not asked yet (Rated 0) who has served more than 100
// visitors, with no panel open, sees the rating prompt. Once the player has
// answered the opener switches itself off.
class RatingPromptOpener : public GameBehaviour {
  BC_COMPONENT(RatingPromptOpener, "RateUsOpener")
 public:
  static constexpr float kCheckSeconds = 100;
  static constexpr std::int32_t kServedBeforeAsking = 100;
  RatingPrompt* prompt = nullptr;
  float timer = 0;

 protected:
  void update() override;
};

}  // namespace bc
