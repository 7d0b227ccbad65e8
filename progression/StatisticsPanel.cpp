/*
 * Shows the farm's totals and a bar graph of recent minutes on a two-tab panel. open claims the
 * panel's place with the game's panels before activating the object, and onEnable resets the tab,
 * labels and values. update then refreshes the figures and graph from the game state and the
 * history. Closeit starts the close animation, and a task gives the place back after a delay.
 * Widgets are optional: a null one is skipped.
 */
#include "progression/StatisticsPanel.h"

#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/StatisticsHistory.h"
#include "stations/EarningsSummary.h"

namespace bc {

namespace {

// Lets the callers fill labels without testing each widget pointer.
void set(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

const char* seriesKey(StatisticsPanel::Series s) {
  switch (s) {
    case StatisticsPanel::Series::Money: return "statsgraphmoney";
    case StatisticsPanel::Series::Visitors: return "statsgraphvisitors";
    case StatisticsPanel::Series::Reputation: return "statsgraphreputation";
  }
  // Reached only by a value outside the enum, which falls back to the money caption.
  return "statsgraphmoney";
}

}  // namespace

std::vector<float> StatisticsPanel::bars(const StatisticsHistory& history, Series s, std::size_t count) {
  const auto& minutes = history.minutes();
  // With 3 minutes recorded and a count of 120, n is 3 and the loop starts at 0; the cap also
  // keeps the unsigned subtraction below from wrapping.
  const std::size_t n = std::min(count, minutes.size());
  std::vector<float> out;
  out.reserve(n);
  for (std::size_t k = minutes.size() - n; k < minutes.size(); ++k) {
    const StatisticsHistory::Sample& m = minutes[k];
    switch (s) {
      case Series::Money: out.push_back(static_cast<float>(m.moneyEarned)); break;
      case Series::Visitors: out.push_back(static_cast<float>(m.visitorsServed)); break;
      case Series::Reputation: out.push_back(static_cast<float>(m.reputation)); break;
    }
  }
  return out;
}

bool StatisticsPanel::open() {
  // Asked first, so a refused opening neither activates the object nor plays the click.
  if (!game().panels().open(&gameObject())) return false;
  gameObject().setActive(true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
  return true;
}

void StatisticsPanel::onEnable() {
  // closeSequence leaves this flag set, so without the reset Closeit would do nothing on the next
  // showing.
  closing_ = false;
  if (ui.anim) ui.anim->setBool("close", false);
  // Each showing begins on the buildings tab, without a click sound as no button was pressed. The
  // chosen graph series is kept.
  showTab(Tab::Buildings, false);
  setLabels();
  // Comes before refreshValues, which shows the best earner's name held in the game state.
  if (earnings) earnings->summarise();
  refreshValues();
  refreshGraph();
}

// Runs once per showing, so the labels take the language in force at that moment.
void StatisticsPanel::setLabels() {
  Lang& lang = game().lang();
  set(ui.title, lang.Get("merkeztitle"));
  set(ui.buildings, lang.Get("merkezbuildings"));
  set(ui.statistics, lang.Get("merkezstatistics"));
  set(ui.buildingsSub, lang.Get("merkezbuildingssub"));
  set(ui.owned, lang.Get("sahipolunanisletmesayisi") + "<sprite index=0 tint=1><color=#FC631F><b>" +
                    std::to_string(game().state().openedStationCount) + "</b></color>");
  set(ui.topEarner, lang.Get("encokkazandiran"));
  set(ui.ticketsSold, lang.Get("simdiyekadargiren"));
  set(ui.moneyEarned, lang.Get("kazanilantoplampara"));
  set(ui.reputation, lang.Get("sayginlik"));
  set(ui.visitorsServed, lang.Get("hizmetedilmis"));
}

void StatisticsPanel::update() {
  refreshValues();
  refreshGraph();
}

void StatisticsPanel::refreshValues() {
  const GameState& s = game().state();
  // Built anew on each call, so amounts follow a language change while the panel is up.
  const NumberFormat format = NumberFormat::forLanguage(s.language);
  set(ui.ownedData, std::to_string(s.openedStationCount));
  set(ui.topEarnerData, s.topEarningStationName);
  set(ui.ticketsSoldData, std::to_string(s.issuedTicketCount));
  set(ui.moneyEarnedData, "$" + ShortScaleText::formatAmount(s.totalMoneyEarned, 2, 1'000'000.0, format));
  set(ui.reputationData, ShortScaleText::formatAmount(s.reputation(), 2, 1'000'000.0, format));
  set(ui.visitorsServedData, std::to_string(s.servedVisitorCount));
}

void StatisticsPanel::refreshGraph() {
  if (!ui.graph) return;
  // Without a history the bars are empty, which leads to the "empty" caption below.
  ui.graph->values = history ? bars(*history, series, kGraphBars) : std::vector<float>{};
  if (!ui.graphCaption) return;
  if (ui.graph->values.empty()) {
    ui.graphCaption->text = game().lang().Get("statsgraphempty");
    // Must leave here: back() on an empty vector is undefined.
    return;
  }
  // Bars run oldest to newest, so the caption gives the latest minute's figure.
  const float newest = ui.graph->values.back();
  const NumberFormat format = NumberFormat::forLanguage(game().state().language);
  std::string amount = ShortScaleText::formatAmount(newest, 2, 1'000'000.0, format);
  if (amount.empty()) amount = "0";  // a quiet minute still reads as a figure
  ui.graphCaption->text = game().lang().Get(seriesKey(series)) + ": <b>" + amount + "</b>";
}

void StatisticsPanel::NextSeries() {
  series = series == Series::Money ? Series::Visitors : series == Series::Visitors ? Series::Reputation : Series::Money;
  // Redraws at once, so bars and caption change together with the series.
  refreshGraph();
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

// Shows one page and hides the other. click is true when a tab button was pressed and only decides
// the sound.
void StatisticsPanel::showTab(Tab t, bool click) {
  tab = t;
  const bool builds = t == Tab::Buildings;
  auto tint = [](platform::Image* img, bool chosen) {
    if (img) img->color = chosen ? 0xffffffffu : 0xffffff80u;  // white, half transparent when idle
  };
  tint(ui.buildingsTab, builds);
  tint(ui.statisticsTab, !builds);
  if (ui.buildingsPage) ui.buildingsPage->setActive(builds);
  if (ui.statisticsPage) ui.statisticsPage->setActive(!builds);
  if (SoundManager* s = game().sound(); s && click) s->EffectSound(SoundManager::clickClip);
}

void StatisticsPanel::Closeit() {
  // A second press during the closing delay is ignored, so only one closeSequence runs per
  // showing.
  if (closing_ || !gameObject().activeSelf()) return;
  closing_ = true;
  if (ui.anim) ui.anim->setBool("close", true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  startTask(closeSequence());
}

// Until the wait ends the object stays active, which leaves time for the animation, and the panel
// still holds its place with the game's panels.
platform::Task StatisticsPanel::closeSequence() {
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

}  // namespace bc
