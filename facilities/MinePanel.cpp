/*
 * Runs a visit to the mine panel, from refilling the field and the rights to showing the reward
 * box and closing. onEnable() loads the period's start before its first timingStep(), and update()
 * repeats that step once a second. The hook sets rewardNumber, then calls creditReward(), then
 * starts boxSequence(); resetBox() ends the round. The rights live in the shared game state, which
 * the hook also changes, so they are reread here instead of being copied into the panel.
 */
#include "facilities/MinePanel.h"

#include <cstdio>

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "facilities/MineHook.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "ui/CameraHandler.h"

namespace bc {

namespace {

void show(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void MinePanel::play(std::string_view clip) {
  if (SoundManager* s = game().sound()) s->EffectSound(clip);
}

std::string MinePanel::effectLine(Game& game, int useIndex) {
  const MineGems::Kind& k = MineGems::kind(useIndex);
  const char* key = "speedincrease";
  float f = k.speed;
  // The comparisons are strict, so on a tie speed wins over earnings and earnings over food.
  // Copper (1, 1, 1.5) ends as "1.5X " with the food text, ruby (2, 1, 1) as "2X " with the speed
  // text.
  if (k.earnings > f) f = k.earnings, key = "earningincrease";
  if (k.food > f) f = k.food, key = "foodcapacity";
  return (f >= 2.0f ? "2X " : "1.5X ") + game.lang().Get(key);
}

void MinePanel::onEnable() {
  // closeSequence() left this true on the last visit.
  if (animator) animator->setBool("close", false);
  timer = 0;
  restoreField();
  // Must come before timingStep(), which would otherwise measure from whatever startTime held
  // before; read first, it lets time spent with the panel closed count toward rights.
  startTime = MineRights::loadStart(game());
  timingStep();
  showRightIcons();
  showCounts();
  Lang& lang = game().lang();
  setText(titleText, lang.Get("Madenler"));
  setText(noRightsText, lang.Get("madenhakkalmadi"));
  setText(everyPeriodText, lang.Get("madenhakkalmadisubtitle"));
  // Texts in the language chosen now, not the one the farm was built in.
  const std::pair<const char*, const char*> labels[] = {
      {"Kaz", "madenkaz"}, {"Sahip", "madentaslarim"}, {"Sifirla", "madentamam"}};
  for (const auto& [button, key] : labels)
    if (platform::GameObject* b = gameObject().findChild(button))
      if (platform::GameObject* t = b->findChild("Yazi")) setText(t->getComponent<platform::Text>(), lang.Get(key));
  const char* hintKeys[] = {"madenbos", "madentasaldin", "madentikla"};
  if (hook)
    for (std::size_t i = 0; i < hook->hints.size(); ++i)
      if (hook->hints[i]) setText(hook->hints[i]->getComponent<platform::Text>(), lang.Get(hintKeys[i]));
  if (ownedPage)
    if (platform::GameObject* t = ownedPage->findChild("Baslik"))
      setText(t->getComponent<platform::Text>(), lang.Get("madentaslarim"));
  for (int k = 0; k < MineGems::kKinds; ++k) {
    setText(ownedNames[static_cast<std::size_t>(k)], lang.Get(MineGems::kind(k).name));
    setText(ownedEffects[static_cast<std::size_t>(k)], effectLine(game(), k));
  }
  // A panel opens on the closed box, whatever the last visit left.
  show(openedBox, false);
  show(closedBox, true);
  show(resetButton, false);
  show(closeButton, true);
  show(ownedPage, false);
  show(noRightsOverlay, game().state().mineStock.mineAttempts <= 0);
}

void MinePanel::restoreField() {
  // The hook hides what it takes; without this an emptied field would
  // swallow every right spent on it.
  if (!field) return;
  for (platform::GameObject* c : field->children())
    if (c->name() == "tas" || c->name() == "crystalmaden") c->setActive(true);
}

void MinePanel::timingStep() {
  Game& g = game();
  std::int32_t& rights = g.state().mineStock.mineAttempts;
  const auto now = g.wallClock().nowUtc();
  const MineRights::Refill r = MineRights::refill(rights, startTime, now, minutesPerRight);
  if (r.changed) {
    // Count and start time are saved together: a new count stored with the old start would pay the
    // same period again after a reload.
    Checkout(g).together([&] {
      rights = r.rights;
      startTime = r.start;
      g.save().saveInt(keys::mineAttempts, rights);
      g.save().saveText(keys::mineRefillTime, platform::WallClock::formatUtc(startTime));
    });
    showRightIcons();
    show(noRightsOverlay, rights <= 0);
  }
  // Computed after the refill, so an award made in this step already shows the full new period,
  // 30:00 with the default 30 minutes.
  setText(countdownText, MineRights::clockText(MineRights::secondsToNext(startTime, now, minutesPerRight)));
}

void MinePanel::update() {
  timer += time().deltaTime;
  if (timer < 1.0f) return;
  timer = 0;
  timingStep();
  // Runs even when the clock awarded nothing, so a count changed elsewhere shows within about a
  // second. This only takes the overlay away; resetBox() puts it up after the last right went on a
  // stone.
  if (game().state().mineStock.mineAttempts > 0) {
    show(noRightsOverlay, false);
    showRightIcons();
  }
}

void MinePanel::showRightIcons() {
  const std::int32_t rights = game().state().mineStock.mineAttempts;
  for (std::size_t i = 0; i < rightIcons.size(); ++i) show(rightIcons[i], static_cast<std::int32_t>(i) < rights);
}

void MinePanel::showCounts() {
  for (int k = 0; k < MineGems::kKinds; ++k)
    setText(ownedCounts[static_cast<std::size_t>(k)], std::to_string(MineGems::count(game().state(), k)));
}

// The gem is counted and saved before the box animation starts, so leaving during it loses
// nothing. Icons go by reward number and counts by use index: reward 2, copper, lights icon 2 but
// adds to count 3.
void MinePanel::creditReward() {
  const int use = MineGems::useIndexOfReward(rewardNumber);
  if (use == MineGems::kNone) return;
  Checkout(game()).together([&] {
    MineGems::count(game().state(), use) += 1;
    MineGems::saveCount(game(), use);
  });
  for (std::size_t i = 0; i < rewardIcons.size(); ++i) show(rewardIcons[i], static_cast<int>(i) == rewardNumber);
  showCounts();
}

// The hook has switched both boxes on by now; after 2.5 seconds in all, hiding the closed one
// leaves the opened one.
platform::Task MinePanel::boxSequence() {
  co_await platform::wait(1.5f);
  play(SoundManager::boxOpenClip);
  co_await platform::wait(1.0f);
  show(closedBox, false);
  show(resetButton, true);
}

void MinePanel::grantExtraRight() {
  Game& g = game();
  std::int32_t& rights = g.state().mineStock.mineAttempts;
  // At the cap nothing is saved or played. Below it startTime stays as it is, so an extra right
  // does not delay the next one from the clock.
  if (rights >= MineRights::kMax) return;
  Checkout(g).together([&] {
    rights += 1;
    g.save().saveInt(keys::mineAttempts, rights);
  });
  showRightIcons();
  show(noRightsOverlay, false);
  if (hook) hook->showTapHint(true);
  play(SoundManager::clickClip);
}

void MinePanel::resetBox() {
  show(openedBox, false);
  show(closedBox, true);
  show(resetButton, false);
  // The hook hides this button when it fires and shows it again itself only after an empty pull.
  show(closeButton, true);
  show(noRightsOverlay, game().state().mineStock.mineAttempts <= 0);
  play(SoundManager::clickClip);
}

void MinePanel::openOwned() {
  showCounts();
  show(ownedPage, true);
  show(closeButton, false);
  play(SoundManager::clickClip);
}

void MinePanel::closeOwned() {
  show(ownedPage, false);
  show(closeButton, true);
  play(SoundManager::closeClip);
}

void MinePanel::closePanel() {
  // Closing while the hook is out would leave it half way on the next visit.
  if (hook && !hook->atRest()) return;
  startTask(closeSequence());
}

platform::Task MinePanel::closeSequence() {
  play(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  // Gives the close animation 0.15 seconds before the object is switched off.
  co_await platform::wait(0.15f);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

}  // namespace bc
