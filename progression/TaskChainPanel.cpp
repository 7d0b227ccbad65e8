/*
 * Runs the task chain on screen and in the save. GetDatasLive picks the current kind and caches
 * its target and crystals, refreshProgress keeps the button and the bar in step with the live
 * totals, and Collectit pays, advances the chain and calls GetDatasLive again for the next task.
 * The completed count and the active kind live in the shared game state. The parking step and the
 * history live here and come from the save on first use, so loaded has to run before either is
 * used.
 */
#include "progression/TaskChainPanel.h"

#include <algorithm>

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "ui/CanvasEffects.h"

namespace bc {

namespace {

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

TaskChainPanel& TaskChainPanel::loaded() {
  // Loads on first use rather than in onEnable, because the checker can ask about the current task
  // before the panel has ever been opened.
  if (loaded_) return *this;
  loaded_ = true;
  parkingStep_ = SavedCount::loadOr(game(), keys::parkingTaskStep, 1, 1, SavedCount::kMaxLevel);
  const std::int32_t k = game().state().completedTaskCount;
  auto& save = game().save();
  for (std::size_t i = 0; i < kHistory; ++i) {
    const auto n = static_cast<std::int32_t>(i + 1);
    // Slots fill from 1 up, so with 2 tasks completed only slots 1 and 2 are read.
    if (k < n) break;
    if (save.exists(keys::oldTaskTitle(n))) titles_[i] = save.loadText(keys::oldTaskTitle(n));
    if (save.exists(keys::oldTaskSubtitle(n))) subtitles_[i] = save.loadText(keys::oldTaskSubtitle(n));
  }
  return *this;
}

TaskChainInputs TaskChainPanel::inputs() { return TaskChain::read(game(), loaded().parkingStep_, parkingReach); }

bool TaskChainPanel::collectableNow() {
  const TaskChainInputs in = inputs();
  // Looks up the open kind afresh instead of using kind_, and leaves the stored kind unchanged, so
  // polling does not move the chain.
  const auto k = TaskChain::firstOpen(game().state().taskChain.activeTaskKind, in);
  return k && TaskChain::collectable(*k, in);
}

void TaskChainPanel::GetDatasLive() {
  loaded();
  const Lang& lang = game().lang();
  for (platform::GameObject* icon : icons) show(icon, false);
  const TaskChainInputs in = inputs();
  // A reference into the game state: assigning active moves the chain itself, and before tells at
  // the end whether the kind has to be saved.
  std::int32_t& active = game().state().taskChain.activeTaskKind;
  const std::int32_t before = active;
  const auto open = TaskChain::firstOpen(active, in);
  finished_ = !open;
  if (finished_) {
    // Every kind is done for this farm: nothing to collect until the next age.
    active = TaskChain::normalised(active);
    kind_ = active;
    target_ = cap_ = crystals_ = 0;
    setText(missionTitle, lang.Get("gorevlerbitti"));
    setText(missionSubtitle, lang.Get("gorevlerbittisubtitle"));
    setText(crystalText, "");
    setText(progressText, "");
    show(progress ? &progress->gameObject() : nullptr, false);
  } else {
    kind_ = active = *open;
    const TaskChain::Kind& k = TaskChain::kind(kind_);
    target_ = TaskChain::target(kind_, in);
    cap_ = k.cap;
    crystals_ = k.crystals;
    setText(missionTitle, lang.Get(k.titleKey));
    setText(missionSubtitle, "<b><size=18><color=#12D8A7>" + std::to_string(target_) + "</color></size></b> " +
                                 lang.Get(k.subtitleKey));
    setText(crystalText, "<sprite index=1 tint=1>" + std::to_string(crystals_));
    if (progress) {
      show(&progress->gameObject(), true);
      // Division by the age can give a target of 0 (1 x 3 / 4), and the bar still needs a range
      // above zero.
      progress->maxValue = static_cast<float>(std::max(target_, 1));
    }
    show(icons[static_cast<std::size_t>(kind_ - 1)], true);
  }
  setText(collectLabel, lang.Get("collectgorev"));
  // A finished chain has nothing to collect: no greyed button to puzzle over.
  show(collectButton ? &collectButton->gameObject() : nullptr, !finished_);
  if (active != before) game().save().saveInt(keys::activeTaskKind, active);
  refreshProgress();
}

// Reads the totals live but keeps target_ from the last GetDatasLive. The label may run past the
// target, as in 60/50.
void TaskChainPanel::refreshProgress() {
  const bool can = !finished_ && TaskChain::collectable(kind_, inputs());
  if (collectButton) collectButton->interactable = can;
  show(lock, !can && !finished_);
  if (finished_) return;
  const std::int32_t total = TaskChain::total(kind_, inputs());
  setText(progressText, std::to_string(total) + "/" + std::to_string(target_));
  if (progress) progress->setValueWithoutNotify(static_cast<float>(total));
}

bool TaskChainPanel::Collectit() {
  // The task is checked again at the press: a second press, or one on a
  // task that is no longer the current one, pays nothing.
  GetDatasLive();
  if (finished_ || !TaskChain::collectable(kind_, inputs())) return false;
  GameState& s = game().state();
  // Copied before the payment, because the GetDatasLive below overwrites both texts with the next
  // task.
  const std::string doneTitle = missionTitle ? missionTitle->text : std::string();
  const std::string doneSubtitle = missionSubtitle ? missionSubtitle->text : std::string();
  const std::int32_t kind = kind_;
  Checkout(game()).grantCrystals(crystals_, [&] {
    auto& save = game().save();
    // Raised before inputs() is called below, so the next kind is chosen against the targets that
    // apply from now on. The same holds for parkingStep_.
    s.completedTaskCount += 1;
    save.saveInt(keys::completedTaskCount, s.completedTaskCount);
    if (kind == 2) {
      parkingStep_ += 1;
      save.saveInt(keys::parkingTaskStep, parkingStep_);
    }
    // The next kind is the next one that can still be collected, so the
    // step saved here is the one the player will see.
    const std::int32_t following = TaskChain::next(kind);
    // When every kind is capped, the following kind is stored as the place to resume from.
    s.taskChain.activeTaskKind = TaskChain::firstOpen(following, inputs()).value_or(following);
    save.saveInt(keys::activeTaskKind, s.taskChain.activeTaskKind);
    // Newest first; the oldest of four drops off.
    std::rotate(titles_.rbegin(), titles_.rbegin() + 1, titles_.rend());
    std::rotate(subtitles_.rbegin(), subtitles_.rbegin() + 1, subtitles_.rend());
    titles_[0] = doneTitle;
    subtitles_[0] = doneSubtitle;
    const auto kept = static_cast<std::size_t>(std::min<std::int32_t>(s.completedTaskCount, kHistory));
    for (std::size_t i = 0; i < kept; ++i) {
      const auto n = static_cast<std::int32_t>(i + 1);
      save.saveText(keys::oldTaskTitle(n), titles_[i]);
      save.saveText(keys::oldTaskSubtitle(n), subtitles_[i]);
    }
  });
  // Hidden at once rather than at the checker's next pass, which can be up to 10 s away.
  show(checkMark, false);
  showHistory();
  GetDatasLive();
  showCompletedCount();
  CanvasEffects::launchCrystalEffect(game());
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::crystalEarnedClip);
  return true;
}

void TaskChainPanel::showHistory() {
  const std::int32_t k = game().state().completedTaskCount;
  for (std::size_t i = 0; i < kHistory; ++i) {
    const HistoryRow& r = historyRows[i];
    // A row needs a title as well as a count, so a slot missing from the save stays hidden.
    const bool on = k >= static_cast<std::int32_t>(i + 1) && !titles_[i].empty();
    show(r.row, on);
    if (!on) continue;
    setText(r.title, titles_[i]);
    setText(r.subtitle, subtitles_[i]);
  }
}

void TaskChainPanel::showCompletedCount() {
  setText(completedText, " <sprite index=0 tint=1><color=#FFE036><b> " +
                             std::to_string(game().state().completedTaskCount) + "</b></color> " +
                             game().lang().Get("gorevtamamlandi"));
}

void TaskChainPanel::onEnable() {
  closing_ = false;
  const Lang& lang = game().lang();
  setText(headerTitle, lang.Get("gorevtitle"));
  setText(headerSubtitle, lang.Get("gorevsubtitle"));
  if (animator) animator->setBool("close", false);
  loaded();
  showHistory();
  showCompletedCount();
  GetDatasLive();
}

void TaskChainPanel::update() {
  // refreshProgress would make the collect button pressable again after Closeit has disabled it.
  if (closing_) return;
  refreshProgress();
}

void TaskChainPanel::Closeit() {
  if (closing_) return;
  closing_ = true;
  if (collectButton) collectButton->interactable = false;
  if (animator) animator->setBool("close", true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  startTask(closeSequence());
}

platform::Task TaskChainPanel::closeSequence() {
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

void TaskChainPanel::registerOperations(platform::OperationRegistry& ops) {
  using P = TaskChainPanel;
  // Collectit returns a bool, so a lambda drops the result; the void Closeit is registered
  // directly.
  ops.add(P::kTypeName, "Collectit",
          [](platform::Component& c, const platform::OperationRegistry::Args&) { static_cast<P&>(c).Collectit(); });
  ops.add<P>("Closeit", &P::Closeit);
}

}  // namespace bc
