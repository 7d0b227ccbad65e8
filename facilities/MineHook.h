#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"

namespace bc::platform {
class Animator;
class Collider2D;
class RectTransform;
}  // namespace bc::platform

namespace bc {

class MinePanel;

// The mine's hook. It swings from its anchor (the parent widget) until the
// action button fires it; then it sinks along the line it pointed at, grabs
// the first stone it touches (crystals on the way pay at once) and is pulled
// back by the next tap. The swing is simulated here, not left to an
// animation, so where the hook goes depends only on when it was fired.
//
// Heights are along the hook's line, 0 at the anchor and negative below.
class MineHook : public GameBehaviour {
  BC_COMPONENT(MineHook, "MadenHook")
 public:
  static constexpr float kSinkSpeed = 522;      // units per second
  static constexpr float kBottom = -770;        // where sinking stops
  static constexpr float kPullableBelow = -480;  // an empty hook comes back only from below here
  static constexpr float kAtAnchor = 10;
  static constexpr float kRestLength = 110;     // rope shown between anchor and a resting hook

  // ---- scene-set ----
  float swingAmplitudeDegrees = 35;
  float swingPeriodSeconds = 3;
  MinePanel* panel = nullptr;
  platform::GameObject* closeButton = nullptr;
  platform::GameObject* stoneImage = nullptr;  // the stone being carried
  platform::Animator* swingAnimator = nullptr;
  // 0 after an empty pull, 1 after a grab, 2 the "tap" hint.
  std::array<platform::GameObject*, 3> hints{};

  // ---- state ----
  bool fired = false;
  bool holding = false;
  bool pullingBack = false;
  bool swinging = true;
  float height = 0;
  float swingTime = 0;
  float angleDegrees = 0;
  std::int32_t tapsMade = 0;

  // The mine's action button.
  void ButtonClicked();
  bool atAnchor() const;
  // Swinging at the anchor with nothing on it: the panel may close.
  bool atRest() const { return !fired && !holding && !pullingBack; }
  void showTapHint(bool on);
  // Where the hook is, relative to its anchor.
  platform::Vec2 offsetFromAnchor() const;

 protected:
  void start() override;
  void onEnable() override;
  void update() override;
  void onContact2D(platform::Collider2D& other) override;

 private:
  void arrive();
  void place();
  void show(platform::GameObject* o, bool on);
  void play(std::string_view clip);
};

}  // namespace bc
