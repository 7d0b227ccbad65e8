/*
 * Fills the page from the game state, the save and the farm's layout whenever it is enabled, then
 * refreshes only the move button each frame. The button and BuyAge() both ask canMove(), which
 * reads the progress afresh, so they follow one rule. BuyAge() gives up the panel and loads the
 * transition scene at once, while Close() starts the closing animation and leaves a task to switch
 * the page off.
 */
#include "progression/AgesPanel.h"

#include <cmath>
#include <cstdio>

#include "core/Lang.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"

namespace bc {

namespace {
void set(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

AgesPanelCondition::Progress AgesPanel::progress() const {
  const GameState& s = game().state();
  return {s.servedVisitorCount, s.openedStationCount, AgesPanelCondition::openedMonuments(game().save())};
}

std::string AgesPanel::multiplierText(float multiplier) {
  char buf[32];
  // %g drops trailing zeros, so 2.50 gives "2.5X". Whole values take %.0f because %g would change
  // to exponent form from a million up.
  if (std::floor(multiplier) == multiplier)
    std::snprintf(buf, sizeof buf, "%.0fX", static_cast<double>(multiplier));
  else
    std::snprintf(buf, sizeof buf, "%gX", static_cast<double>(multiplier));
  return buf;
}

void AgesPanel::fill() {
  Game& g = game();
  const Lang& lang = g.lang();
  const GameState& s = g.state();
  // Close() leaves this flag set, so it is cleared each time the page is filled.
  if (ui.anim) ui.anim->setBool("close", false);
  const AgesPanelCondition::Progress p = progress();
  set(ui.nextLabel, lang.Get("sonraki"));
  // Counts of visitors and stations, not money: no coin beside them (the
  // served line has a visitor icon of its own).
  set(ui.servedLine, std::to_string(p.served) + "/" + std::to_string(farm.servedTarget));
  set(ui.profit, lang.Get("profit"));
  set(ui.header, lang.Get("gecistitle"));
  set(ui.subtitle, lang.Get("gecissahilsubtitle"));
  set(ui.headerSubtitle, lang.Get("gecissubtitle"));
  set(ui.buttonLabel, lang.Get("yenibirgolgebtn"));
  // Monuments count only on a farm that has them, as in monumentsOpen(): 6 of 8 stations open and
  // a saved count of 2 on a farm without monuments read 6/8, not 8/8.
  const std::int32_t open = p.openedStations + (farm.monumentCount > 0 ? p.openedMonuments : 0);
  set(ui.openedLine, lang.Get("sahipolunanisletmesayisi") + "   " + std::to_string(open) + "/" +
                         std::to_string(farm.stationCount + farm.monumentCount));
  const auto next = GameState::ageMultiplierFor(s.currentAge + 1);
  if (farm.hasNextAge && next) {
    set(ui.title, lang.Get("level") + " " + std::to_string(s.currentAge + 1));
    set(ui.multiplier, multiplierText(*next));
  } else {
    // The last farm: nothing to move to, so no next level and no multiplier.
    set(ui.title, lang.Get("level") + " " + std::to_string(s.currentAge));
    set(ui.multiplier, "");
  }
  if (ui.noNextAge) {
    ui.noNextAge->gameObject().setActive(!farm.hasNextAge);
    ui.noNextAge->text = lang.Get("yenibolumyok");
  }
  if (ui.moveButton) {
    ui.moveButton->gameObject().setActive(farm.hasNextAge);
    ui.moveButton->interactable = canMove();
  }
}

// The texts keep the values of the last fill(); the button alone follows progress made while the
// page is up.
void AgesPanel::update() {
  if (ui.moveButton) ui.moveButton->interactable = canMove();
}

void AgesPanel::BuyAge() {
  // Tested again because the button is only as fresh as the last fill() or update().
  if (!canMove()) return;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::cashSpendClip);
  game().panels().close(&gameObject());
  game().scenes().load(kTransitionScene);
}

void AgesPanel::Close() {
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  if (ui.anim) ui.anim->setBool("close", true);
  startTask(closeSequence());
}

platform::Task AgesPanel::closeSequence() {
  co_await platform::wait(kCloseDelay);
  gameObject().setActive(false);
  game().panels().close(&gameObject());
}

}  // namespace bc
