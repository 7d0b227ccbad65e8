/*
 * Turns the shared problem code into a report the player can open. Zone and clinic events set the
 * code, update() calls offer() when a cycle has passed, and offer() fills the texts and picture
 * and shows the top button. Only CloseRapor() clears the code here, so a problem left unread is
 * offered again in the next cycle.
 */
#include "progression/ComplaintReport.h"

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"
#include "visitors/ComplaintReportShared.h"

namespace bc {

namespace {

// Language keys of one problem. Rows and variants are stored from 0 but numbered from 1, hence the
// "- 1" in the lookups.
struct ProblemTexts {
  const char* title;
  const char* variants[3];
};

// Problem 1 to 5; the desks' variant keys are spelt as the tables have them.
constexpr ProblemTexts kTexts[ComplaintReport::kProblems] = {
    {"mekansikayetitle", {"mekansikayet1", "mekansikayet2", "mekansikayet3"}},
    {"sepetsikayettitle", {"sepetsikayet1", "sepetsikayet2", "sepetsikayet3"}},
    {"kasiyersikayettitle", {"kasiyetsikayet1", "kasiyetsikayet2", "kasiyetsikayet3"}},
    {"restoransikayetitle", {"restoransikayet1", "restoransikayet2", "restoransikayet3"}},
    {"otoparksikayettitle", {"otoparksikayet1", "otoparksikayet2", "otoparksikayet3"}},
};

// Keeps the table lookups in range; 0, the code left by CloseRapor(), fails here as well and so
// means that nothing waits.
bool known(std::int32_t problem) { return problem >= 1 && problem <= ComplaintReport::kProblems; }

}  // namespace

std::string ComplaintReport::titleFor(Game& game, std::int32_t problem, const std::string& stationName) {
  if (!known(problem)) return {};
  const std::string& title = game.lang().Get(kTexts[problem - 1].title);
  return problem == 1 ? stationName + " " + title : title;
}

std::string ComplaintReport::textFor(Game& game, std::int32_t problem, std::int32_t variant) {
  if (!known(problem) || variant < 1 || variant > 3) return {};
  // Problem 3 with variant 2 reads row 2, entry 1: "kasiyetsikayet2".
  return game.lang().Get(kTexts[problem - 1].variants[variant - 1]);
}

void ComplaintReport::start() {
  // Derived from the engine's seed, so the same seed gives the same run of variants.
  textRandom_.reseed(engine().random().seed() ^ 0x5EB0u);
  if (ui.ok) ui.ok->text = game().lang().Get("done");
  // The handler captures this, so the subscription is held in a member and must not outlive the
  // component.
  zoneTurnedAway_ = game().events().subscribe<ZoneTurnedVisitorAway>([this](const ZoneTurnedVisitorAway& e) {
    auto& sh = game().shared<ComplaintReportShared>();
    sh.problemCode = 1;
    sh.problemStationName = e.stationName;
  });
  clinicTurnedAway_ = game().events().subscribe<ClinicTurnedVisitorAway>(
      [this](const ClinicTurnedVisitorAway&) { game().shared<ComplaintReportShared>().problemCode = 4; });
}

void ComplaintReport::update() {
  if (ui.buttonsLayer) {
    const bool clear = !game().state().panelOpen;
    if (ui.buttonsLayer->activeSelf() != clear) ui.buttonsLayer->setActive(clear);
  }
  timer += time().deltaTime;
  // Before the tutorial ends the timer keeps running, so the first offer
  // comes on the first frame after it.
  if (timer <= kCycle || game().state().guideDone != 1) return;
  offer();
  // Reset even if offer() found nothing: a problem raised just after an empty cycle waits about
  // 120 seconds.
  timer = 0;
}

void ComplaintReport::offer() {
  const auto& sh = game().shared<ComplaintReportShared>();
  if (!known(sh.problemCode)) return;
  // The upper bound is left out, giving 1 to 3, the variants textFor() accepts.
  textVariant = textRandom_.range(1, 4);
  if (ui.title) ui.title->text = titleFor(game(), sh.problemCode, sh.problemStationName);
  if (ui.subtitle) ui.subtitle->text = textFor(game(), sh.problemCode, textVariant);
  // Pictures count from 0 and problems from 1, so code 4 shows picture 3 and hides the rest.
  for (std::int32_t k = 0; k < kProblems; ++k)
    if (ui.pictures[static_cast<std::size_t>(k)]) ui.pictures[static_cast<std::size_t>(k)]->setActive(k + 1 == sh.problemCode);
  if (ui.topButton) ui.topButton->setActive(true);
}

void ComplaintReport::OpenRapor() {
  // If the panel is refused, the top button stays for another try.
  if (!game().panels().open(ui.panel)) return;
  ui.panel->setActive(true);
  if (ui.topButton) ui.topButton->setActive(false);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void ComplaintReport::CloseRapor() {
  // A repeated call stops here, so it cannot wipe a problem raised since the panel closed.
  if (!ui.panel || !ui.panel->activeSelf()) return;
  game().shared<ComplaintReportShared>().problemCode = 0;
  for (platform::GameObject* p : ui.pictures)
    if (p) p->setActive(false);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  ui.panel->setActive(false);
  startTask(clearPanelLater());
}

platform::Task ComplaintReport::clearPanelLater() {
  // Copied before the wait, so that the release afterwards does not need the panel object.
  const std::string name = ui.panel ? ui.panel->name() : std::string();
  co_await platform::wait(kCloseDelay);
  game().panels().close(name);
}

}  // namespace bc
