/*
 * Builds the page of permanent upgrades bought with crystals, one row per entry of kRowPlans. Each
 * row gets a PermanentUpgrade component that receives its plan values and pointers to its widgets,
 * and works from those. The finished page is handed to PageButtonLayer, whose ClosePermanent
 * operation the close button calls, so that layer should be built first.
 */
#include "scenes/PermanentBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/PermanentUpgrade.h"
#include "scenes/SceneWidgets.h"
#include "ui/PageButtonLayer.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;
using D = PermanentUpgrade::Drives;

namespace {

constexpr std::uint32_t kInk = 0x3a2610ff;
constexpr std::uint32_t kSoftInk = 0x6a5038ff;
// The distance from one row's centre to the next. A row itself is 16 lower, 220, which leaves a
// narrow gap between neighbours.
constexpr float kRowPitch = 236;

// The rows' prices, steps and caps. A price runs level x (start + level),
// so the caps decide what a row costs in all: about 1,400 crystals for
// speed, 2,900 for income. Speed stops at +40 so that with the farm's
// starting 30 % and the quests' rewards no time is cut to nothing. The
// worker-speed stem has no row: nothing reads it on the farm, and a row that
// takes crystals for no effect would be a trap.
struct RowPlan {
  // Serves both as the upgrade's variableName and as the row object's name, so changing it also
  // changes the row's path.
  const char* variable;
  D drives;
  std::int32_t startPrice;
  float step;
  // Together with the step this sets how many purchases a row allows from zero: 40 in steps of 2
  // makes 20, and 50 in steps of 5 makes 10.
  std::int32_t cap;
};
constexpr RowPlan kRowPlans[] = {
    {"permanentProccessUpg", D::Speed, 10, 2, 40},
    {"permanentKazancUpg", D::Earnings, 10, 5, 100},
    {"permanentReputationUpg", D::Reputation, 5, 10, 200},
    {"permanentAdsUpg", D::Advertising, 10, 5, 50},
    {"permanentMusteriHiziUpg", D::VisitorSpeed, 8, 5, 50},
};

platform::Text* label(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                      float font, std::uint32_t colour, platform::Text::Align align = platform::Text::Align::Center) {
  platform::Text* t = W::text(e, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  t->align = align;
  return t;
}

void buildRow(Game& game, GameObject* rows, const RowPlan& plan, float y) {
  GameObject* row = W::panel(game, plan.variable, rows, {0, y}, {940, kRowPitch - 16});
  row->addComponent<platform::Image>()->sprite = "ui/row";
  auto* up = row->addComponent<PermanentUpgrade>();
  up->variableName = plan.variable;
  up->drives = plan.drives;
  up->startCrystalPrice = plan.startPrice;
  up->stepPercent = plan.step;
  up->maxPercent = plan.cap;
  auto& ui = up->ui;
  using A = platform::Text::Align;
  ui.title = label(game, "Baslik", row, {-140, 70}, {620, 56}, 40, kInk, A::Left);
  ui.subtitle = label(game, "Altyazi", row, {-140, 18}, {620, 50}, 26, kSoftInk, A::Left);
  ui.nowPercent = label(game, "Yuzde", row, {-370, -50}, {160, 56}, 40, 0x2e7d32ff, A::Left);
  ui.stepText = label(game, "Birim", row, {-220, -50}, {130, 50}, 30, kSoftInk, A::Left);
  GameObject* bar = W::panel(game, "Ilerleme", row, {-20, -50}, {260, 40});
  ui.progress = bar->addComponent<platform::Slider>();
  ui.progress->interactable = false;
  // The buy button is made from a bare panel and has no operation binding; PermanentUpgrade gets
  // hold of it through ui.button.
  GameObject* buy = W::panel(game, "Satin", row, {320, -20}, {240, 130});
  buy->addComponent<platform::Image>()->sprite = "ui/button";
  ui.button = buy->addComponent<platform::Button>();
  ui.price = label(game, "Fiyat", buy, {0, 0}, {230, 110}, 44, 0xffffffffu);
}

}  // namespace

GameObject* PermanentBuilder::build(Game& game) {
  // A repeated call returns the page that is already there, so no second canvas or set of rows
  // appears.
  if (GameObject* built = game.findPath(kPanel)) return built;
  GameObject* canvas = W::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = W::panel(game, "PermanentPage", canvas, {0, -60}, {1000, 1500});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  panel->addComponent<platform::Animator>();
  label(game, "Baslik", panel, {0, 670}, {760, 90}, 54, 0xffffffffu)->text = game.lang().Get("permanenttitle");
  label(game, "Altyazi", panel, {0, 590}, {900, 60}, 30, 0x5a4028ff)->text = game.lang().Get("permanentsubtitle");
  GameObject* pages = game.findPath(PageButtonLayer::kObjectName);
  // Without the page button layer the binding falls back to the layer's plain object name, so the
  // button can still be created.
  GameObject& close = W::button(game, "Kapat", panel, {430, 670}, {110, 110},
                                {pages ? pages->path() : std::string(PageButtonLayer::kObjectName),
                                 std::string(PageButtonLayer::kTypeName) + "::ClosePermanent", {}})
                          ->gameObject();
  close.getComponent<platform::Image>()->sprite = "ui/close";
  GameObject* rows = W::panel(game, "Satirlar", panel, {0, -90}, {960, 1240});
  // Five rows are centred on zero, at 472, 236, 0, -236 and -472. The lowest ends at -582, inside
  // the area's edge at -620; a sixth row would be centred at -708 and fall outside, so adding one
  // means changing the pitch or the area.
  float y = 2 * kRowPitch;
  for (const RowPlan& r : kRowPlans) {
    buildRow(game, rows, r, y);
    y -= kRowPitch;
  }
  panel->setActive(false);
  // If the layer is absent the page stays hidden and unregistered, and the caller can still reach
  // it through the return value.
  if (pages)
    if (auto* layer = pages->getComponent<PageButtonLayer>()) layer->setPage(PageButtonLayer::Page::Permanent, panel);
  return panel;
}

}  // namespace bc
