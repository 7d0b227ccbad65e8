#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/EventSubscription.h"
#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Random;
}  // namespace bc::platform

namespace bc {

class DailyQuestsPanel;

// The day's five quests, on the quest giver: sell a number of each of four
// animals, one drawn from each pen list, and make a number of clinic
// treatments. The day lasts 24 hours of real time from `GunlukGorevSaat`,
// whether the game runs or not; it is checked at start and every 30 s, and
// the counts are saved then and when the game goes to the background (a
// sale is too frequent to commit one by one). A tap on the giver opens the
// quest panel.
//
// Counting listens to the game's sales and treatments; nothing is counted
// until the day's names and counts are loaded, so a sale in the first second
// cannot be added to yesterday's counts before they are cleared.
class DailyQuests : public GameBehaviour {
  BC_COMPONENT(DailyQuests, "GunlukGorev")
 public:
  static constexpr int kQuestCount = 5;
  static constexpr int kAnimalQuests = 4;
  static constexpr int kVetQuest = 5;  // quest number of the clinic treatments
  static constexpr std::array<std::int32_t, kQuestCount> kTargets{900, 800, 800, 700, 500};
  static constexpr std::int64_t kDaySeconds = 24 * 3600;
  static constexpr float kCheckInterval = 30;
  static constexpr std::int32_t kSmallReward = 20;

  // The four pen lists in quest order (big, round, wet, small).
  using PenLists = std::array<std::vector<std::string>, kAnimalQuests>;
  using Names = std::array<std::string, kAnimalQuests>;

  // One name per quest, drawn uniformly from its pen list. A farm with no
  // pen of a kind (the first farm has no wet pen) would never get a day;
  // such a quest draws from every animal owned instead. Nothing when the
  // player owns no animal at all.
  static std::optional<Names> draw(platform::Random& random, const PenLists& lists,
                                   const std::vector<std::string>& owned);
  // The day is over 24 h after it began, and also when the clock reads
  // earlier than its start (a clock set back): waiting for the clock to
  // come round again would freeze the quests for as long as it was moved.
  static bool dayOver(std::int64_t start, std::int64_t now) {
    const std::int64_t elapsed = now - start;
    return elapsed >= kDaySeconds || elapsed < 0;
  }
  // Whole minutes until the day resets, never below 0.
  static std::int64_t minutesLeft(std::int64_t start, std::int64_t now);

  // Scene references, set by the builder.
  platform::GameObject* panel = nullptr;   // the quest panel
  platform::GameObject* notice = nullptr;  // the marker over the giver
  DailyQuestsPanel* panelUi = nullptr;

  Names animalNames;
  std::array<std::int32_t, kQuestCount> counts{};
  std::array<bool, kQuestCount> complete{};  // recomputed from the counts
  bool allComplete = false;                  // gunlukgorevtamamlandi
  bool chestOpened = false;                  // gunlukgorevtoplandi
  std::optional<std::int64_t> startTime;     // GunlukGorevSaat, seconds since the epoch
  bool iconsLoaded = false;                  // the panel shows this day's icons
  bool ready = false;                        // names and counts loaded: counting and the panel work
  bool disabled = false;
  float timer = 0;

  bool questComplete(int quest) const { return counts[static_cast<std::size_t>(quest - 1)] >= target(quest); }
  static std::int32_t target(int quest) { return kTargets[static_cast<std::size_t>(quest - 1)]; }
  bool smallRewardTaken(int quest) const;
  bool everyQuestComplete() const;

  // The day's sale of an animal and the clinic's treatment.
  void countSale(const std::string& kind);
  void countTreatment();
  void saveCounts();
  // Sets the completion flags from the counts, shows the marker for a quest
  // that has just reached its target. Starts a new day when the saved names
  // are lost.
  void completionCheck();
  // New day when the day is over, otherwise the completion check.
  void dayCheck();
  void resetDay();
  void generateDay();

  // Quest n's 20 crystals, once a day and only when it is complete. True
  // when it paid.
  bool collectSmallReward(int quest);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onTap() override;
  void onApplicationPause(bool paused) override;

 private:
  platform::Task startLate();
  void loadDayNow();
  platform::Task tapSequence();
  void refreshPanel();
  std::int64_t now() const;
  void showNotice(bool on);

  EventSubscription sold_;
  EventSubscription treated_;
  bool loading_ = false;
  bool dayCleared_ = false;  // the old day's counts are saved as cleared
};

}  // namespace bc
