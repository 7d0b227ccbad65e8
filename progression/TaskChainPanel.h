#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "progression/TaskChain.h"

namespace bc::platform {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

// The task chain's panel, opened by the main screen's quests button: the
// current task with its target, progress and crystals, the collect button
// (under a lock until the task is done) and the last four tasks completed.
// It also keeps the chain: which kind is current, the parking task's step
// and the history, each saved the moment it changes.
class TaskChainPanel : public GameBehaviour {
  BC_COMPONENT(TaskChainPanel, "GorevUi")
 public:
  static constexpr std::size_t kHistory = 4;
  static constexpr float kCloseDelay = 0.05f;

  struct HistoryRow {
    platform::GameObject* row = nullptr;
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
  };

  // Places in the car park of this farm's layout: the parking task never
  // asks for more.
  std::int32_t parkingReach = 0;

  platform::Text* headerTitle = nullptr;
  platform::Text* headerSubtitle = nullptr;
  platform::Text* completedText = nullptr;
  platform::Text* missionTitle = nullptr;
  platform::Text* missionSubtitle = nullptr;
  platform::Slider* progress = nullptr;
  platform::Text* progressText = nullptr;
  platform::Text* collectLabel = nullptr;
  platform::Text* crystalText = nullptr;
  platform::Button* collectButton = nullptr;
  platform::GameObject* lock = nullptr;
  std::array<platform::GameObject*, TaskChain::kKinds> icons{};
  std::array<HistoryRow, kHistory> historyRows{};
  platform::GameObject* checkMark = nullptr;  // on the main screen's quests button
  platform::Animator* animator = nullptr;

  // Sets up the current task: skips the kinds that cannot be collected and
  // shows the first open one, or the finished chain when there is none.
  void GetDatasLive();
  // Pays the current task once it is complete: its crystals, the count of
  // tasks, the parking step, the next kind and the history in one commit. A
  // second press finds the next task and pays only if that one is done too.
  bool Collectit();
  void Closeit();

  std::int32_t currentKind() const { return kind_; }
  bool finished() const { return finished_; }
  std::int32_t currentTarget() const { return target_; }
  std::int32_t currentCrystals() const { return crystals_; }
  std::int32_t parkingStep() { return loaded().parkingStep_; }
  // Whether the current task can be collected now.
  bool collectableNow();
  TaskChainInputs inputs();
  const std::array<std::string, kHistory>& historyTitles() { return loaded().titles_; }
  const std::array<std::string, kHistory>& historySubtitles() { return loaded().subtitles_; }

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void onEnable() override;
  void update() override;

 private:
  TaskChainPanel& loaded();
  void showHistory();
  void showCompletedCount();
  void refreshProgress();
  platform::Task closeSequence();

  bool loaded_ = false;
  bool closing_ = false;
  bool finished_ = false;
  std::int32_t kind_ = 1;
  std::int32_t target_ = 0;
  std::int32_t cap_ = 0;
  std::int32_t crystals_ = 0;
  std::int32_t parkingStep_ = 1;
  std::array<std::string, kHistory> titles_{}, subtitles_{};
};

}  // namespace bc
