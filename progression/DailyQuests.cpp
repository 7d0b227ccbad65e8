#include "progression/DailyQuests.h"

#include "core/Checkout.h"
#include "core/DateTimeText.h"
#include "core/GameEvents.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "progression/DailyQuestsPanel.h"
#include "ui/CameraHandler.h"

namespace bc {

namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kTapDelay = 0.03f;

std::size_t at(int quest) { return static_cast<std::size_t>(quest - 1); }

}  // namespace

std::optional<DailyQuests::Names> DailyQuests::draw(platform::Random& random, const PenLists& lists,
                                                    const std::vector<std::string>& owned) {
  Names names;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::vector<std::string>& from = lists[i].empty() ? owned : lists[i];
    if (from.empty()) return std::nullopt;
    names[i] = from[static_cast<std::size_t>(random.range(0, static_cast<int>(from.size())))];
  }
  return names;
}

std::int64_t DailyQuests::minutesLeft(std::int64_t start, std::int64_t now) {
  const std::int64_t left = start + kDaySeconds - now;
  return left <= 0 ? 0 : left / 60;
}

std::int64_t DailyQuests::now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(game().wallClock().nowUtc().time_since_epoch()).count();
}

bool DailyQuests::smallRewardTaken(int quest) const {
  return game().save().loadBool(keys::miniQuestCollected(quest));
}

bool DailyQuests::everyQuestComplete() const {
  for (int q = 1; q <= kQuestCount; ++q)
    if (!questComplete(q)) return false;
  return true;
}

void DailyQuests::awake() {
  sold_ = game().events().subscribe<AnimalSold>([this](const AnimalSold& e) { countSale(e.animalKind); });
  treated_ = game().events().subscribe<TreatmentPaid>([this](const TreatmentPaid&) { countTreatment(); });
}

void DailyQuests::start() {
  showNotice(false);
  if (!game().save().exists(keys::dailyQuestTime)) {
    generateDay();
    return;
  }
  if (game().state().currentAge <= 0) {
    disabled = true;
    return;
  }
  startTask(startLate());
}

platform::Task DailyQuests::startLate() {
  loading_ = true;
  co_await platform::wait(kStartDelay);
  loading_ = false;
  startTime = secondsFromText(game().save().loadText(keys::dailyQuestTime));
  if (!startTime || dayOver(*startTime, now())) {
    resetDay();
    co_return;
  }
  loadDayNow();
}

void DailyQuests::loadDayNow() {
  platform::SaveStore& save = game().save();
  for (int q = 1; q <= kAnimalQuests; ++q) animalNames[at(q)] = save.loadText(keys::dailyQuest(q));
  for (int q = 1; q <= kAnimalQuests; ++q) counts[at(q)] = save.loadInt(keys::dailyQuestProgress(q));
  counts[at(kVetQuest)] = save.loadInt(keys::dailyQuestVetProgress);
  chestOpened = save.loadBool(keys::dailyRewardCollected);
  allComplete = save.loadBool(keys::dailyQuestsDone);
  complete.fill(false);
  iconsLoaded = false;
  ready = true;
  completionCheck();
  refreshPanel();
}

void DailyQuests::update() {
  if (disabled) return;
  timer += time().deltaTime;
  if (timer <= kCheckInterval) return;
  timer = 0;
  if (loading_) return;
  const bool over = !startTime || dayOver(*startTime, now());
  dayCheck();
  if (!over) saveCounts();
}

void DailyQuests::dayCheck() {
  if (!startTime) {
    // No day was ever made (no animal owned yet): try again.
    generateDay();
    return;
  }
  if (dayOver(*startTime, now())) resetDay();
  else completionCheck();
}

void DailyQuests::resetDay() {
  iconsLoaded = false;
  ready = false;
  counts.fill(0);
  complete.fill(false);
  allComplete = false;
  chestOpened = false;
  // The old day is gone even when no new one can be drawn yet.
  if (!dayCleared_) {
    platform::SaveStore& save = game().save();
    Checkout(game()).together([&] {
      for (int q = 1; q <= kAnimalQuests; ++q) save.saveInt(keys::dailyQuestProgress(q), 0);
      save.saveInt(keys::dailyQuestVetProgress, 0);
      for (int q = 1; q <= kQuestCount; ++q) save.saveBool(keys::miniQuestCollected(q), false);
      save.saveBool(keys::dailyQuestsDone, false);
      save.saveBool(keys::dailyRewardCollected, false);
    });
    dayCleared_ = true;
  }
  generateDay();
}

void DailyQuests::generateDay() {
  platform::SaveStore& save = game().save();
  PenLists lists{save.loadList(keys::bigPenKinds), save.loadList(keys::roundPenKinds),
                 save.loadList(keys::wetPenKinds), save.loadList(keys::smallPenKinds)};
  // The day's draw has its own stream, seeded from the game's seed and the
  // day's start, so that making a day never shifts what the farm draws next
  // (visitors, choices): a replay of the farm plays the same with or without
  // the quests, and the same day is drawn for the same seed and time.
  const std::int64_t t = now();
  platform::Random dayRandom(game().random().seed() * 2654435761u ^ static_cast<std::uint32_t>(t) ^
                             static_cast<std::uint32_t>(static_cast<std::uint64_t>(t) >> 32));
  const std::optional<Names> names = draw(dayRandom, lists, save.loadList(keys::ownedKinds));
  // Nothing to draw from: no day is saved and the next check tries again.
  if (!names) return;
  const auto nowTime = game().wallClock().nowUtc();
  // The new day's time, names and cleared counts go to disk together: a kill
  // between them would start a fresh 24 h with yesterday's counts.
  Checkout(game()).together([&] {
    save.saveText(keys::dailyQuestTime, utcToText(nowTime));
    for (int q = 1; q <= kAnimalQuests; ++q) save.saveText(keys::dailyQuest(q), (*names)[at(q)]);
    for (int q = 1; q <= kAnimalQuests; ++q) save.saveInt(keys::dailyQuestProgress(q), 0);
    save.saveInt(keys::dailyQuestVetProgress, 0);
    for (int q = 1; q <= kQuestCount; ++q) save.saveBool(keys::miniQuestCollected(q), false);
    save.saveBool(keys::dailyQuestsDone, false);
    save.saveBool(keys::dailyRewardCollected, false);
  });
  startTime = now();
  dayCleared_ = false;
  animalNames = *names;
  counts.fill(0);
  complete.fill(false);
  allComplete = false;
  chestOpened = false;
  iconsLoaded = false;
  ready = true;
  refreshPanel();
}

void DailyQuests::completionCheck() {
  if (!ready) return;
  if (animalNames[0].empty()) {
    resetDay();
    return;
  }
  // The marker over the giver says there is something to take: a quest's
  // crystals or the chest, not a reward already taken before a restart.
  if (!allComplete && everyQuestComplete()) {
    allComplete = true;
    if (!chestOpened) showNotice(true);
  }
  for (int q = 1; q <= kQuestCount; ++q)
    if (questComplete(q) && !complete[at(q)]) {
      complete[at(q)] = true;
      if (!smallRewardTaken(q)) showNotice(true);
    }
}

void DailyQuests::countSale(const std::string& kind) {
  if (!ready) return;
  bool reached = false;
  for (int q = 1; q <= kAnimalQuests; ++q)
    if (animalNames[at(q)] == kind) {
      counts[at(q)] += 1;
      reached = reached || counts[at(q)] == target(q);
    }
  // A quest that has just reached its target is saved at once, so a kill
  // before the next periodic save does not take the reward away.
  if (reached) {
    completionCheck();
    saveCounts();
  }
}

void DailyQuests::countTreatment() {
  if (!ready) return;
  counts[at(kVetQuest)] += 1;
  if (counts[at(kVetQuest)] == target(kVetQuest)) {
    completionCheck();
    saveCounts();
  }
}

void DailyQuests::saveCounts() {
  // Before the day is loaded the counts in memory are not the day's.
  if (!ready) return;
  platform::SaveStore& save = game().save();
  Checkout(game()).together([&] {
    for (int q = 1; q <= kAnimalQuests; ++q) save.saveInt(keys::dailyQuestProgress(q), counts[at(q)]);
    save.saveInt(keys::dailyQuestVetProgress, counts[at(kVetQuest)]);
  });
}

bool DailyQuests::collectSmallReward(int quest) {
  if (!ready || quest < 1 || quest > kQuestCount || !questComplete(quest) || smallRewardTaken(quest)) return false;
  Checkout(game()).grantCrystals(kSmallReward, [&] {
    game().save().saveBool(keys::miniQuestCollected(quest), true);
    saveCounts();
  });
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::crystalEarnedClip);
  return true;
}

void DailyQuests::onApplicationPause(bool paused) {
  if (paused && !disabled) saveCounts();
}

void DailyQuests::onTap() { startTask(tapSequence()); }

platform::Task DailyQuests::tapSequence() {
  co_await platform::wait(kTapDelay);
  if (disabled || !ready || !panel || !CameraHandler::tapAccepted(game())) co_return;
  if (!game().panels().open(panel)) co_return;
  showNotice(false);
  panel->setActive(true);
  CameraHandler::tapTaken(game());
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void DailyQuests::refreshPanel() {
  if (panelUi && panel && panel->activeInHierarchy()) panelUi->refresh();
}

void DailyQuests::showNotice(bool on) {
  if (notice && notice->activeSelf() != on) notice->setActive(on);
}

}  // namespace bc
