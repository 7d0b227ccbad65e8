/*
 * Builds the farm panel as a tree of widgets and hands each one to the FarmPanel component, which
 * keeps the pointers. Prices and the milestone width come from the area's JSON, with fallbacks for
 * missing keys. Buttons carry a binding made of an object path and an operation name, so the panel
 * must stand under its canvas before the buttons are made. The panel is still hidden on return.
 * The barn has to exist already, because its path goes into the icon's binding.
 */
#include "scenes/FarmPanelBuilder.h"

#include <string>

#include "core/Game.h"
#include "facilities/Barn.h"
#include "facilities/FarmPanel.h"
#include "facilities/FarmHoldButton.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;

namespace {

// The op "FarmerHire" becomes "AlisverisSepetiUi::FarmerHire" on the object at the target path;
// the third member stays empty.
platform::OperationBinding call(const std::string& target, const std::string& op) {
  return {target, "AlisverisSepetiUi::" + op, {}};
}

// Only a missing key gives the fallback. A key that is there but holds null or text makes
// get<double> throw.
double price(const nlohmann::json& prices, const char* key, double fallback) {
  return prices.contains(key) ? prices[key].get<double>() : fallback;
}

}  // namespace

FarmPanel* buildFarmPanel(Game& game, Barn* barn, const nlohmann::json& area) {
  GameObject* canvas = game.find("TarlaCanvas");
  if (!canvas) canvas = SceneWidgets::canvas(game, "TarlaCanvas");

  // Between the top bar (which is drawn over this canvas and takes taps) and
  // the page buttons along the bottom, so the title and the close button show
  // and can be clicked.
  GameObject* panel = SceneWidgets::panel(game, "FarmPanel", canvas, {0, -20}, {1000, 1500});
  // Hidden before anything is attached, so the panel wakes when first shown.
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ui = panel->addComponent<FarmPanel>();
  ui->animator = panel->addComponent<platform::Animator>();
  ui->barn = barn;
  // Read once the panel has its parent. The row buttons and the close button all carry this path,
  // so renaming or moving the panel later would leave them with the old one.
  const std::string path = panel->path();

  // An area without "prices" yields an empty object, so each price below takes its fallback.
  const nlohmann::json prices = area.value("prices", nlohmann::json::object());
  ui->irrigationBasePrice = price(prices, "irrigation", 40);
  ui->warehouseBasePrice = price(prices, "warehouse", 30);
  ui->farmerBasePrice = price(prices, "farmer", 150);
  ui->carrierBasePrice = price(prices, "carrier", 150);
  ui->strengthBasePrice = price(prices, "strength", 60);
  ui->milestoneBandWidth = area.value("milestoneMax", 35);

  ui->titleText = SceneWidgets::text(game, "Title", panel, {0, 700}, {760, 70}, "");
  ui->subtitleText = SceneWidgets::text(game, "Subtitle", panel, {0, 635}, {760, 60}, "");
  // Runs parallel to statNames: entry i here receives the text object named by entry i there, so
  // both must be reordered together.
  platform::Text** stats[] = {&ui->processText, &ui->capacityText, &ui->farmersText,
                              &ui->carriersText, &ui->strengthText,      &ui->fieldsText};
  const char* statNames[] = {"Process", "Kapasite", "Ciftci", "Tasiyici", "Guc", "Tarla"};
  for (int i = 0; i < 6; ++i) {
    // Even entries go left, odd ones right, and i / 2 picks the line: i = 3 lands at x 240, y 515.
    const float x = i % 2 == 0 ? -240.0f : 240.0f;
    const float y = 560.0f - 45.0f * static_cast<float>(i / 2);
    *stats[i] = SceneWidgets::text(game, statNames[i], panel, {x, y}, {460, 42}, "");
  }

  // One upgrade line: the slot it fills in upgradeRows, its object name, the operation its button
  // runs, and which upgrade, if any, repeats through a FarmHoldButton.
  struct Row {
    FarmPanel::UpgradeRow s;
    const char* name;
    const char* op;
    bool repeatsIrrigation, repeatsWarehouse;
  };
  const Row rows[] = {
      {FarmPanel::IrrigationRow, "Yenileme", "SepetyenilemeUPG", true, false},
      {FarmPanel::WarehouseRow, "Satinal", "SepetsatinalUPG", false, true},
      {FarmPanel::FarmerRow, "Farmer", "FarmerHire", false, false},
      {FarmPanel::CarrierRow, "Tasiyici", "CalisanHire", false, false},
      {FarmPanel::StrengthRow, "Guc", "TekSeferdeTasinanYemek", false, false},
  };
  float y = 345;
  for (const Row& r : rows) {
    GameObject* row = SceneWidgets::panel(game, r.name, panel, {0, y}, {940, 170});
    // A reference, so the assignments below fill the panel's own slot and not a copy.
    auto& w = ui->upgradeRows[r.s];
    w.title = SceneWidgets::text(game, "Title", row, {-160, 55}, {600, 50}, "");
    w.subtitle = SceneWidgets::text(game, "Subtitle", row, {-160, 0}, {600, 50}, "");
    w.step = SceneWidgets::text(game, "Step", row, {-160, -55}, {600, 45}, "");
    w.button = SceneWidgets::button(game, "Button", row, {320, 0}, {260, 120}, call(path, r.op));
    w.price = SceneWidgets::text(game, "Price", &w.button->gameObject(), {0, 0}, {240, 100}, "");
    // Only the irrigation and warehouse rows get the hold component, which needs both the button
    // it sits on and the panel.
    if (r.repeatsIrrigation || r.repeatsWarehouse) {
      auto* hold = w.button->gameObject().addComponent<FarmHoldButton>();
      hold->upgradeButton = w.button;
      hold->repeatsIrrigation = r.repeatsIrrigation;
      hold->repeatsWarehouse = r.repeatsWarehouse;
      hold->farmPanel = ui;
    }
    // Rows are 170 high, so a step of 180 leaves a gap of 10: they sit at 345, 165, -15, -195 and
    // -375.
    y -= 180;
  }

  GameObject* bar = SceneWidgets::panel(game, "Milestone", panel, {0, -540}, {800, 50});
  ui->milestoneSlider = bar->addComponent<platform::Slider>();
  ui->milestoneText = SceneWidgets::text(game, "MilestoneText", bar, {0, 0}, {300, 45}, "");
  ui->newFieldLine = &SceneWidgets::text(game, "NewField", panel, {0, -615}, {600, 50}, "")->gameObject();
  SceneWidgets::button(game, "Close", panel, {430, 690}, {100, 100}, call(path, "KameraDuzelt"));

  // The barn icon sits where the barn keeps looking for it: the second child
  // of the first child of "UcuncuCanvas".
  if (!game.find("UcuncuCanvas")) {
    GameObject* third = SceneWidgets::canvas(game, "UcuncuCanvas");
    GameObject* edge = SceneWidgets::panel(game, "Kenar", third, {0, 0}, {1080, 1920});
    // This empty panel takes the first child place, which makes the icon created next the second
    // child.
    SceneWidgets::panel(game, "Bos", edge, {0, 0}, {0, 0});
    platform::Button* icon =
        SceneWidgets::button(game, "BarnIcon", edge, {-460, 300}, {120, 120},
                             {barn->gameObject().path(), "AlisverisSepeti::BurayiGoster", {}});
    icon->gameObject().getComponent<platform::Image>()->sprite = "ui/barnicon";
    icon->gameObject().setActive(false);
  }
  panel->findChild("Close")->getComponent<platform::Image>()->sprite = "ui/close";
  return ui;
}

}  // namespace bc
