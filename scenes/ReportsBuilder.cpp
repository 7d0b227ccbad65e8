/*
 * Builds the complaint report and the statistics panel, with the buttons that open them. One
 * object carries both the report component and the recorder of the history, and the statistics
 * panel reads that history through a pointer. The two panels start hidden, and their buttons find
 * their targets by object path and operation name, so the names in registerOperations must agree
 * with those used while building. The build runs once per scene and should come after the main
 * screen and the earnings summary, both of which it looks up.
 */
#include "scenes/ReportsBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/ComplaintReport.h"
#include "progression/StatisticsPanel.h"
#include "progression/StatisticsRecorder.h"
#include "scenes/SceneWidgets.h"
#include "stations/EarningsSummary.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

constexpr std::uint32_t kInk = 0x3a2610ff;
constexpr std::uint32_t kSoftInk = 0x6a5038ff;

// The text starts empty; callers store the returned pointer so that it can be filled later.
platform::Text* label(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                      float font, std::uint32_t colour, platform::Text::Align align = platform::Text::Align::Center) {
  platform::Text* t = W::text(e, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  t->align = align;
  return t;
}

// The path is read now and kept as text, so the target must already have its final name and
// parent.
platform::OperationBinding call(const GameObject* target, const char* type, const char* op) {
  return {target->path(), std::string(type) + "::" + op, {}};
}

// A round button on the main screen's left edge, under the top bar.
GameObject* sideButton(Game& game, const char* name, GameObject* canvas, float y, const char* icon,
                       platform::OperationBinding onClick) {
  GameObject* o = game.createObject(name, canvas);
  auto* rt = o->addComponent<platform::RectTransform>();
  // Both anchors on one point, the top left corner, keep the button's size and its distance from
  // that corner fixed at any screen size. Heights are therefore negative: -300 is 300 below the
  // top.
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->anchoredPosition = {90, y};
  rt->sizeDelta = {128, 128};
  o->addComponent<platform::Image>()->sprite = icon;
  o->addComponent<platform::Button>()->onClick.push_back(std::move(onClick));
  return o;
}

// Fills report.ui with the widgets it creates. The component is on reportObject and not on the
// panel, so the button that closes the panel calls reportObject.
void buildReportPanel(Game& game, ComplaintReport& report, GameObject* reportObject) {
  GameObject* canvas = W::canvas(game, "ReportPanelCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = W::panel(game, "RaporPanel", canvas, {0, 0}, {900, 900});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto& ui = report.ui;
  ui.panel = panel;
  ui.title = label(game, "Baslik", panel, {0, 360}, {820, 90}, 48, 0xffffffffu);
  // One picture per problem: zone, basket, desk, clinic, car park.
  const char* pictures[] = {"icons/barn", "icons/market", "ui/coin", "icons/clinic", "icons/parking"};
  // All the pictures lie on the same spot and start hidden, so one can be shown at a time. The
  // index is the problem's number from zero, while the object name counts from one: index 0 is
  // Sorun1. The order of the array therefore matters, and ui.pictures must have a slot for each
  // entry.
  for (std::size_t k = 0; k < std::size(pictures); ++k) {
    GameObject* p = W::panel(game, "Sorun" + std::to_string(k + 1), panel, {0, 140}, {260, 260});
    p->addComponent<platform::Image>()->sprite = pictures[k];
    p->setActive(false);
    ui.pictures[k] = p;
  }
  ui.subtitle = label(game, "Metin", panel, {0, -110}, {800, 200}, 38, kInk);
  platform::Button* ok = W::button(game, "Tamam", panel, {0, -330}, {360, 130},
                                   call(reportObject, ComplaintReport::kTypeName, "CloseRapor"));
  ui.ok = label(game, "Yazi", &ok->gameObject(), {0, 0}, {340, 110}, 44, 0xffffffffu);
  panel->setActive(false);
}

// Hands the new component back through out, which is set on the last line. Unlike the report, this
// component sits on the panel itself, so its buttons call the panel.
void buildStatsPanel(Game& game, StatisticsPanel*& out) {
  GameObject* canvas = W::canvas(game, "StatsCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = W::panel(game, "StaticsMerkez", canvas, {0, -60}, {1000, 1500});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* stats = panel->addComponent<StatisticsPanel>();
  auto& ui = stats->ui;
  ui.anim = panel->addComponent<platform::Animator>();
  const char* type = StatisticsPanel::kTypeName;
  ui.title = label(game, "Baslik", panel, {0, 670}, {760, 90}, 54, 0xffffffffu);
  W::button(game, "Kapat", panel, {430, 670}, {110, 110}, call(panel, type, "Closeit"))
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";
  platform::Button* builds = W::button(game, "Binalar", panel, {-230, 560}, {420, 100}, call(panel, type, "OpenBuilds"));
  // The tab's own image is kept apart from its label, so that the tab's look can be changed
  // without touching the text.
  ui.buildingsTab = builds->gameObject().getComponent<platform::Image>();
  ui.buildings = label(game, "Yazi", &builds->gameObject(), {0, 0}, {400, 90}, 38, 0xffffffffu);
  platform::Button* statsTab = W::button(game, "Istatistikler", panel, {230, 560}, {420, 100}, call(panel, type, "OpenStats"));
  ui.statisticsTab = statsTab->gameObject().getComponent<platform::Image>();
  ui.statistics = label(game, "Yazi", &statsTab->gameObject(), {0, 0}, {400, 90}, 38, 0xffffffffu);

  using A = platform::Text::Align;
  // Both pages take the same rectangle and neither is hidden here; which of them is seen depends
  // on the active state set through ui.buildingsPage and ui.statisticsPage.
  GameObject* bp = W::panel(game, "BinalarSayfa", panel, {0, -90}, {940, 1200});
  ui.buildingsPage = bp;
  ui.buildingsSub = label(game, "Altyazi", bp, {0, 480}, {880, 100}, 32, kSoftInk);
  ui.owned = label(game, "SahipOlunan", bp, {0, 340}, {880, 80}, 44, kInk);
  ui.ownedData = label(game, "SahipOlunanDeger", bp, {0, 260}, {880, 60}, 36, kSoftInk);
  ui.topEarner = label(game, "EnCokKazandiran", bp, {0, 120}, {880, 60}, 36, kSoftInk);
  ui.topEarnerData = label(game, "EnCokKazandiranDeger", bp, {0, 50}, {880, 80}, 48, 0xFC631Fff);

  GameObject* sp = W::panel(game, "IstatistikSayfa", panel, {0, -90}, {940, 1200});
  ui.statisticsPage = sp;
  // One row of the statistics page. The members point at the pointer fields in ui, so the loop
  // below can store each new text straight into its field; a plain Text pointer would only copy
  // the field's present value.
  struct Line {
    const char* name;
    platform::Text** labelText;
    platform::Text** value;
  };
  const Line lines[] = {{"Bilet", &ui.ticketsSold, &ui.ticketsSoldData},
                        {"Para", &ui.moneyEarned, &ui.moneyEarnedData},
                        {"Sayginlik", &ui.reputation, &ui.reputationData},
                        {"Hizmet", &ui.visitorsServed, &ui.visitorsServedData}};
  // The rows are 96 high and 112 apart, at 520, 408, 296 and 184. The last ends at 136 and the
  // caption button begins at 95, so a fifth row at 72 would overlap the caption.
  float y = 520;
  for (const Line& l : lines) {
    GameObject* row = W::panel(game, l.name, sp, {0, y}, {920, 96});
    row->addComponent<platform::Image>()->sprite = "ui/row";
    *l.labelText = label(game, "Yazi", row, {-150, 0}, {560, 80}, 34, kInk, A::Left);
    *l.value = label(game, "Deger", row, {300, 0}, {300, 80}, 40, 0x2e7d32ff, A::Right);
    y -= 112;
  }
  // Centred at -280 and 560 high, the graph's top edge is at 0, just under the caption, which ends
  // at 5.
  GameObject* graph = W::panel(game, "Grafik", sp, {0, -280}, {900, 560});
  ui.graph = graph->addComponent<platform::BarGraph>();
  ui.graph->color = 0x4fb06aff;
  ui.graph->backColor = 0xefdcb8ffu;  // a shade darker than the paper, so the graph has a frame
  // A tap on the caption switches what the graph shows.
  platform::Button* caption = W::button(game, "GrafikSeri", sp, {0, 50}, {900, 90}, call(panel, type, "NextSeries"));
  ui.graphCaption = label(game, "Yazi", &caption->gameObject(), {0, 0}, {880, 80}, 32, 0xffffffffu);
  panel->setActive(false);
  out = stats;
}

}  // namespace

void ReportsBuilder::build(Game& game) {
  // The report object doubles as the sign that everything here is built, so a second call in the
  // same scene does nothing instead of making duplicates.
  if (game.findPath(kReport)) return;
  GameObject* reportObject = game.createObject(kReport);
  auto* report = reportObject->addComponent<ComplaintReport>();
  auto* recorder = reportObject->addComponent<StatisticsRecorder>();
  buildReportPanel(game, *report, reportObject);
  StatisticsPanel* stats = nullptr;
  buildStatsPanel(game, stats);
  // The panel points into the recorder and keeps no copy, so it sees new entries at once, and the
  // recorder must live as long as the panel uses it.
  stats->history = &recorder->history;
  // Looked up a single time here, so the panel gets only an EarningsSummary that exists by now.
  stats->earnings = game.findObjectOfType<EarningsSummary>();

  GameObject* buttons = W::canvas(game, kButtons);
  // Lower than the reward canvas at 5 and the panels at 10, so an open panel covers these buttons.
  buttons->getComponent<platform::Canvas>()->sortOrder = 2;
  report->ui.buttonsLayer = buttons;
  // The report waits in the top bar's slot, where the player looks for news.
  if (GameObject* slot = game.findPath(kReportButton)) {
    // The slot is given its picture and its tap here, and the button becomes part of the top bar.
    slot->addComponent<platform::Image>()->sprite = "icons/report";
    slot->addComponent<platform::Button>()->onClick.push_back(call(reportObject, ComplaintReport::kTypeName, "OpenRapor"));
    report->ui.topButton = slot;
  } else {
    // Without a slot the report gets a side button at -300. The statistics button at -446 leaves
    // room for it: 146 apart and 128 high, they have a gap of 18.
    report->ui.topButton = sideButton(game, "RaporButon", buttons, -300, "icons/report",
                                      call(reportObject, ComplaintReport::kTypeName, "OpenRapor"));
  }
  // Applies to the slot and the side button alike; either way ui.topButton is set by now.
  report->ui.topButton->setActive(false);
  sideButton(game, "IstatistikButon", buttons, -446, "icons/stats", call(&stats->gameObject(), StatisticsPanel::kTypeName, "Open"));
}

// Each name here is the part after "::" in a button's binding, so renaming one means changing the
// matching call above as well. The class given to add decides which component on the target is
// called.
void ReportsBuilder::registerOperations(Game& game) {
  platform::OperationRegistry& ops = game.operations();
  ops.add<ComplaintReport>("OpenRapor", &ComplaintReport::OpenRapor);
  ops.add<ComplaintReport>("CloseRapor", &ComplaintReport::CloseRapor);
  ops.add<StatisticsPanel>("Open", &StatisticsPanel::Open);
  ops.add<StatisticsPanel>("OpenBuilds", &StatisticsPanel::OpenBuilds);
  ops.add<StatisticsPanel>("OpenStats", &StatisticsPanel::OpenStats);
  ops.add<StatisticsPanel>("NextSeries", &StatisticsPanel::NextSeries);
  ops.add<StatisticsPanel>("Closeit", &StatisticsPanel::Closeit);
}

}  // namespace bc
