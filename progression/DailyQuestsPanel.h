#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace bc::platform

namespace bc {

class DailyQuests;
class Lang;

// The quest panel: the day's five quests with their progress and small
// rewards, the grand chest once all five are done, and the time left until
// the quests change. Opened by a tap on the quest giver; refreshed when shown
// and every 2 s while shown.
class DailyQuestsPanel : public GameBehaviour {
  BC_COMPONENT(DailyQuestsPanel, "GunlukGorevUi")
 public:
  static constexpr float kRefreshInterval = 2;
  static constexpr float kCloseDelay = 0.05f;

  struct Row {
    platform::Text* title = nullptr;
    platform::Image* icon = nullptr;  // none on the clinic's row
    platform::Text* progress = nullptr;
    platform::Button* reward = nullptr;
    platform::GameObject* check = nullptr;
  };

  DailyQuests* quests = nullptr;
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  std::array<Row, 5> rows;
  platform::Text* missionText = nullptr;  // under the chest until it is due
  platform::Text* countdown = nullptr;
  platform::GameObject* chestDisplay = nullptr;
  platform::Button* chestButton = nullptr;
  platform::Animator* chestAnimator = nullptr;  // bool "open": the chest shakes while due
  platform::GameObject* allDoneCheck = nullptr;  // shown once today's chest is opened
  platform::Text* allDoneText = nullptr;
  platform::GameObject* rewardDisplay = nullptr;
  platform::Text* rewardTitle = nullptr;
  platform::Text* rewardText = nullptr;
  platform::Text* bonusText = nullptr;
  platform::Text* rewardButtonText = nullptr;  // on the button that closes the reward display
  platform::GameObject* headsRow = nullptr;    // one child per bonus chest, 1 to 9
  platform::GameObject* lateDisplay = nullptr;  // two children: before and from the tenth chest
  platform::Animator* animator = nullptr;      // bool "close"
  std::int32_t chestsOpened = 0;

  // "123/900", the count held within 0 .. target.
  static std::string progressText(std::int32_t count, std::int32_t target);
  static std::string countdownText(const Lang& lang, std::int64_t minutesLeft);

  void refresh();
  void GetMiniReward(const std::string& quest);
  void GetbuyukOdulTopla();
  void Closeit();
  void CloseShowOdul();

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void onEnable() override;
  void update() override;

 private:
  platform::Task closeSequence();
  void setTexts();
  void showHeads();
  float sinceRefresh_ = 0;
  bool closing_ = false;
};

}  // namespace bc
