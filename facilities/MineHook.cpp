#include "facilities/MineHook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Checkout.h"
#include "core/OneOffGuideFlags.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "facilities/MinePanel.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

void MineHook::show(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void MineHook::play(std::string_view clip) {
  if (SoundManager* s = game().sound()) s->EffectSound(clip);
}

void MineHook::showTapHint(bool on) { show(hints[2], on); }

void MineHook::start() {
  platform::SaveStore& save = game().save();
  if (save.exists(keys::mineHintTaps)) {
    tapsMade = save.loadInt(keys::mineHintTaps);
  } else {
    tapsMade = 0;
    save.saveInt(keys::mineHintTaps, 0);
  }
}

void MineHook::onEnable() {
  // Each visit swings from the same start, so a tap a given time after
  // opening always sends the hook the same way.
  swingTime = 0;
  angleDegrees = 0;
  if (atRest()) height = 0;
  place();
  showTapHint(game().state().mineStock.mineAttempts > 0);
}

bool MineHook::atAnchor() const { return std::fabs(height) < kAtAnchor; }

platform::Vec2 MineHook::offsetFromAnchor() const {
  const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  const float length = kRestLength - height;
  return {length * std::sin(a), -length * std::cos(a)};
}

void MineHook::place() {
  if (auto* rt = gameObject().getComponent<platform::RectTransform>()) rt->anchoredPosition = offsetFromAnchor();
}

void MineHook::ButtonClicked() {
  std::int32_t& rights = game().state().mineStock.mineAttempts;
  OneOffGuideFlags& guide = game().shared<OneOffGuideFlags>();
  if (!holding && !fired && !pullingBack && atAnchor() && rights > 0 && guide.mineBlocked == 0) {
    // The right and the shot it buys: one commit.
    Checkout(game()).together([&] {
      rights -= 1;
      game().save().saveInt(keys::mineAttempts, rights);
    });
    swinging = false;
    if (swingAnimator) swingAnimator->setEnabled(false);
    fired = true;
    // The guide's first dig: once this shot is back the hook waits for it.
    if (guide.mineHelper == 1) guide.mineBlocked = 1;
    show(closeButton, false);
    show(hints[0], false);
    show(hints[1], false);
    if (panel) {
      show(panel->closedBox, true);
      panel->showRightIcons();
    }
    play(SoundManager::clickClip);
  }
  if (!fired && !holding) {
    showTapHint(false);
    ++tapsMade;
    return;
  }
  if (fired && !holding) {
    if (height < kPullableBelow) {
      pullingBack = true;
      fired = false;
      play(SoundManager::clickClip);
    }
    showTapHint(false);
    ++tapsMade;
    return;
  }
  pullingBack = true;
  play(SoundManager::clickClip);
  showTapHint(false);
  ++tapsMade;
}

void MineHook::update() {
  const float dt = time().deltaTime;
  if (swinging) {
    swingTime += dt;
    angleDegrees =
        swingAmplitudeDegrees * std::sin(2.0f * std::numbers::pi_v<float> * swingTime / swingPeriodSeconds);
  }
  if (fired && !holding) {
    if (height > kBottom) height = std::max(kBottom, height - kSinkSpeed * dt);
    else showTapHint(true);
  }
  if (pullingBack) {
    // Reeled in along the line it was fired on: swinging on the way up would
    // sweep up stones the player never aimed at.
    height -= height * std::clamp(2.0f * dt, 0.0f, 1.0f);
    if (atAnchor()) arrive();
  }
  if (swingAnimator) swingAnimator->setEnabled(swinging);
  place();
}

void MineHook::arrive() {
  pullingBack = false;
  fired = false;
  swinging = true;
  if (holding) {
    holding = false;
    height = 0;
    show(stoneImage, false);
    if (panel) {
      show(panel->closedBox, true);
      // The guide promises a ruby on the first dig; the draw is skipped then.
      panel->rewardNumber = game().shared<OneOffGuideFlags>().rubyNext == 1 ? MineGems::kRubyReward
                                                                            : game().random().range(0, MineGems::kKinds);
      show(panel->openedBox, true);
      panel->creditReward();
      panel->startTask(panel->boxSequence());
    }
    play(SoundManager::levelUpClip);
  } else {
    // The guide's dig came up empty: the guide waits for a ruby, so the
    // hook may go again rather than hold a mine with nothing found.
    OneOffGuideFlags& guide = game().shared<OneOffGuideFlags>();
    if (guide.mineHelper == 1) guide.mineBlocked = 0;
    show(closeButton, true);
    show(hints[0], true);
  }
  if (tapsMade <= 9 && game().state().mineStock.mineAttempts > 0) showTapHint(true);
}

void MineHook::onContact2D(platform::Collider2D& other) {
  platform::GameObject& o = other.gameObject();
  if (o.name() == "crystalmaden") {
    o.setActive(false);
    Checkout(game()).grantCrystals(2);
    play(SoundManager::crystalCollectClip);
  } else if (o.name() == "tas" && !holding) {
    o.setActive(false);
    if (stoneImage) {
      auto* dst = stoneImage->getComponent<platform::Image>();
      auto* src = o.getComponent<platform::Image>();
      if (dst && src) {
        dst->sprite = src->sprite;
        dst->color = src->color;
      }
      stoneImage->setActive(true);
    }
    holding = true;
    if (tapsMade <= 4) showTapHint(true);
    show(hints[1], true);
    show(hints[0], false);
    game().save().saveInt(keys::mineHintTaps, tapsMade);
    play(SoundManager::crystalCollectClip);
  }
}

}  // namespace bc
