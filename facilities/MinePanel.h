#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "facilities/MineGems.h"
#include "facilities/MineRights.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Text;
}  // namespace bc::platform

namespace bc {

class MineHook;

// The mine panel: the rights with their countdown, the hook's field of
// stones and crystals, the reward box and the page of gems owned.
class MinePanel : public GameBehaviour {
  BC_COMPONENT(MinePanel, "MadenUi")
 public:
  std::int32_t minutesPerRight = 30;
  MineRights::TimePoint startTime{};
  float timer = 0;
  std::int32_t rewardNumber = 0;  // last reward drawn, 0 gold .. 5 ruby

  // ---- widgets ----
  platform::Animator* animator = nullptr;  // bool "close"
  MineHook* hook = nullptr;
  platform::GameObject* field = nullptr;  // holds the "tas" and "crystalmaden" objects
  platform::GameObject* openedBox = nullptr;
  platform::GameObject* closedBox = nullptr;
  std::array<platform::GameObject*, MineGems::kKinds> rewardIcons{};  // by reward number
  platform::GameObject* resetButton = nullptr;
  platform::GameObject* closeButton = nullptr;
  platform::GameObject* ownedPage = nullptr;
  std::array<platform::Text*, MineGems::kKinds> ownedCounts{};   // by use index
  std::array<platform::Text*, MineGems::kKinds> ownedNames{};    // by use index
  std::array<platform::Text*, MineGems::kKinds> ownedEffects{};  // by use index
  std::array<platform::GameObject*, MineRights::kMax> rightIcons{};
  platform::GameObject* noRightsOverlay = nullptr;
  platform::Text* countdownText = nullptr;
  platform::Text* noRightsText = nullptr;
  platform::Text* everyPeriodText = nullptr;
  platform::Text* titleText = nullptr;

  // ---- operations ----
  // One more right now (the reward manager's mine reward), up to the cap.
  void grantExtraRight();
  void resetBox();
  void openOwned();
  void closeOwned();
  void closePanel();

  // Rights awarded by the clock since the saved time, and the countdown.
  void timingStep();
  void showRightIcons();
  void showCounts();
  // The reward of number rewardNumber: one gem more, saved with the draw.
  void creditReward();
  // After the box opened: the reset button replaces it.
  platform::Task boxSequence();
  // Every stone and crystal the hook took is back in the field.
  void restoreField();

  // "2X Speed Boost" and the like, the gem's strongest effect.
  static std::string effectLine(Game& game, int useIndex);

 protected:
  void onEnable() override;
  void update() override;

 private:
  platform::Task closeSequence();
  void play(std::string_view clip);
};

}  // namespace bc
