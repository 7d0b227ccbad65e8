/*
 * Copies the day's state out of the quests object into the panel's widgets and hands presses back
 * to it or to GrandChest, which do the paying. onEnable clears the state of the last showing and
 * fills in the labels; refresh then redraws everything that depends on counts, and runs again from
 * update and after a reward is taken. A press to close sets closing_, which turns away reward
 * presses until the panel is next enabled.
 */
#include "progression/DailyQuestsPanel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/DailyQuests.h"
#include "progression/GrandChest.h"

namespace bc {

namespace {

void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

std::string DailyQuestsPanel::progressText(std::int32_t count, std::int32_t target) {
  // Counting goes on past the target, so 950 sales of 900 read "900/900".
  return std::to_string(std::clamp(count, 0, target)) + "/" + std::to_string(target);
}

std::string DailyQuestsPanel::countdownText(const Lang& lang, std::int64_t minutesLeft) {
  const std::int64_t m = std::max<std::int64_t>(minutesLeft, 0);
  char clock[64];
  // The bold tag closed after the hours is the one opened in the text added below, so the two
  // strings must change together. 135 minutes give 02 and 15.
  std::snprintf(clock, sizeof clock, "%02lld</b>h <b>%02lld</b>", static_cast<long long>(m / 60),
                static_cast<long long>(m % 60));
  return lang.Get("resetin") + " : <sprite index=0 tint=1><color=#FFE036><b>" + clock + lang.Get("minute") +
         "</color>";
}

void DailyQuestsPanel::onEnable() {
  closing_ = false;
  sinceRefresh_ = 0;
  if (animator) animator->setBool("close", false);
  chestsOpened = game().save().loadInt(keys::dailyQuestDaysDone);
  show(rewardDisplay, false);
  setTexts();
  refresh();
}

void DailyQuestsPanel::setTexts() {
  const Lang& lang = game().lang();
  setText(title, lang.Get("gunlukgorevtitle"));
  setText(subtitle, lang.Get("gunlukgorevsubtitle"));
  setText(missionText, lang.Get("completealltasks"));
  setText(allDoneText, lang.Get("gunlukgorevtamam"));
  setText(rewardTitle, lang.Get("kutlarim"));
  setText(rewardButtonText, lang.Get("collectgorev"));
  if (!quests) return;
  for (int q = 1; q <= DailyQuests::kAnimalQuests; ++q) {
    const std::string& name = quests->animalNames[static_cast<std::size_t>(q - 1)];
    Row& row = rows[static_cast<std::size_t>(q - 1)];
    setText(row.title, lang.animalName(name) + " " + lang.Get("satisiyap"));
    // The flag belongs to the quests object, which clears it when a day is reset, made or loaded,
    // so the sprites are set once for each set of names.
    if (!quests->iconsLoaded && row.icon) row.icon->sprite = "Animalicons/" + name;
  }
  // Also keeps refresh from calling setTexts again until the names change.
  quests->iconsLoaded = true;
  setText(rows[DailyQuests::kVetQuest - 1].title, lang.Get("bakimiyap"));
}

void DailyQuestsPanel::refresh() {
  if (!quests) return;
  // A new day made while the panel was open brings new names.
  if (!quests->iconsLoaded) setTexts();
  // Runs before the counts are read because it can start a new day when the names are lost. That
  // may call refresh again from inside this one; the rows below then show the new day's counts.
  quests->completionCheck();
  for (int q = 1; q <= DailyQuests::kQuestCount; ++q) {
    Row& row = rows[static_cast<std::size_t>(q - 1)];
    setText(row.progress, progressText(quests->counts[static_cast<std::size_t>(q - 1)], DailyQuests::target(q)));
    const bool done = quests->questComplete(q);
    show(row.check, done);
    // Finished but not yet collected: the check mark stays after the reward is taken, the button
    // goes.
    if (row.reward) show(&row.reward->gameObject(), done && !quests->smallRewardTaken(q));
  }
  const bool due = quests->everyQuestComplete() && !quests->chestOpened;
  if (chestAnimator) chestAnimator->setBool("open", due);
  // A refresh can still come during the close delay and must not enable the button again.
  if (chestButton) chestButton->interactable = due && !closing_;
  // Three states follow: chest with the mission text while quests remain, chest alone when due,
  // and the check mark once it is opened.
  show(chestDisplay, !quests->chestOpened);
  show(allDoneCheck, quests->chestOpened);
  if (missionText) show(&missionText->gameObject(), !due && !quests->chestOpened);
  if (quests->startTime) setText(countdown, countdownText(game().lang(), DailyQuests::minutesLeft(
                                                                              *quests->startTime,
                                                                              std::chrono::duration_cast<std::chrono::seconds>(
                                                                                  game().wallClock().nowUtc().time_since_epoch())
                                                                                  .count())));
  showHeads();
}

void DailyQuestsPanel::showHeads() {
  if (headsRow) {
    const auto& heads = headsRow->children();
    // With 3 chests opened, the heads at index 0 to 2 are shown.
    for (std::size_t i = 0; i < heads.size(); ++i) show(heads[i], static_cast<std::int32_t>(i) < chestsOpened);
  }
  if (lateDisplay && lateDisplay->children().size() >= 2) {
    // Switches at the first chest after the last bonus one.
    const bool late = chestsOpened >= GrandChest::kBonusChests + 1;
    show(lateDisplay->children()[0], !late);
    show(lateDisplay->children()[1], late);
  }
}

void DailyQuestsPanel::update() {
  sinceRefresh_ += time().deltaTime;
  if (sinceRefresh_ < kRefreshInterval) return;
  sinceRefresh_ = 0;
  refresh();
}

void DailyQuestsPanel::GetMiniReward(const std::string& quest) {
  if (!quests || closing_) return;
  int n = 0;
  try {
    // Text without a leading number, or a number too large for int, throws and is ignored. The
    // range of quest numbers is checked by collectSmallReward.
    n = std::stoi(quest);
  } catch (const std::exception&) {
    return;
  }
  // Hides the collected button now instead of at the next timed refresh.
  if (quests->collectSmallReward(n)) refresh();
}

void DailyQuestsPanel::GetbuyukOdulTopla() {
  if (!quests || closing_) return;
  // The reward is on disk before anything below is shown.
  const std::optional<std::int32_t> chest = GrandChest::open(game(), *quests);
  if (!chest) return;
  // Set before refresh below, which draws the heads from it.
  chestsOpened = *chest;
  // Worked out again only for display; nothing is paid here.
  const GrandChest::Reward r = GrandChest::rewardFor(*chest);
  const Lang& lang = game().lang();
  setText(rewardText, "+" + std::to_string(r.crystals) + " <sprite=1>   +$" +
                          ShortScaleText::formatAmount(r.money, 2, 1000000, lang.numberFormat()));
  // A chest without a bonus title clears the line, which may still hold an earlier chest's bonus.
  if (const char* key = GrandChest::bonusTitle(r.bonus)) setText(bonusText, lang.Get(key) + " +3%");
  else setText(bonusText, "");
  show(rewardDisplay, true);
  refresh();
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::boxOpenClip);
}

void DailyQuestsPanel::CloseShowOdul() { show(rewardDisplay, false); }

void DailyQuestsPanel::Closeit() {
  // A second press during the delay would start a second close sequence.
  if (closing_) return;
  closing_ = true;
  if (chestButton) chestButton->interactable = false;
  if (animator) animator->setBool("close", true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  startTask(closeSequence());
}

platform::Task DailyQuestsPanel::closeSequence() {
  co_await platform::wait(kCloseDelay);
  // The panel is reported closed before its object is switched off, after a short wait that lets
  // the close animation begin.
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

void DailyQuestsPanel::registerOperations(platform::OperationRegistry& ops) {
  using X = DailyQuestsPanel;
  ops.addWithArg<X>("GetMiniReward", &X::GetMiniReward);
  ops.add<X>("GetbuyukOdulTopla", &X::GetbuyukOdulTopla);
  ops.add<X>("Closeit", &X::Closeit);
  ops.add<X>("CloseShowOdul", &X::CloseShowOdul);
}

}  // namespace bc
