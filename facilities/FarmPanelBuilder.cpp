/*
 * Builds the farm panel's widgets in code and wires them to the panel's behaviour, taking prices
 * and the milestone width from the area's JSON. The panel comes first, since its path goes into
 * every button binding and its behaviour receives the widget pointers. Stat lines, upgrade rows
 * and the milestone bar follow, each from a small table or a fixed position. The barn icon goes on
 * a separate canvas and is built only if that canvas does not exist yet.
 */
#include "facilities/FarmPanelBuilder.h"

#include <string>

#include "core/Game.h"
#include "facilities/AlisverisSepeti.h"
#include "facilities/AlisverisSepetiUi.h"
#include "facilities/SepetUpgradeBasiliTut.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;

namespace {

// The operation is named by a string, so the compiler does not notice when a method is renamed;
// the names in the row table must be kept in step by hand.
platform::OperationBinding call(const std::string& target, const std::string& op) {
  return {target, "AlisverisSepetiUi::" + op, {}};
}

// The fallback covers only a missing key. A value that is present but not a number makes
// get<double>() throw.
double price(const nlohmann::json& prices, const char* key, double fallback) {
  return prices.contains(key) ? prices[key].get<double>() : fallback;
}

}  // namespace

// The barn must not be null, because its path goes into the icon's binding.
AlisverisSepetiUi* buildFarmPanel(Game& game, AlisverisSepeti* barn, const nlohmann::json& area) {
  GameObject* canvas = game.find("TarlaCanvas");
  if (!canvas) canvas = SceneWidgets::canvas(game, "TarlaCanvas");

  GameObject* panel = SceneWidgets::panel(game, "FarmPanel", canvas, {0, 0}, {1000, 1760});
  // Hidden before anything is attached, so the panel wakes when first shown.
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ui = panel->addComponent<AlisverisSepetiUi>();
  ui->_anim = panel->addComponent<platform::Animator>();
  ui->_sepet = barn;
  // Buttons address the panel by path, not by pointer, so it is taken once the panel hangs under
  // its canvas.
  const std::string path = panel->path();

  // Without a "prices" entry this is an empty object, and each price takes its fallback.
  const nlohmann::json prices = area.value("prices", nlohmann::json::object());
  ui->sepetyenilemefiyati = price(prices, "irrigation", 40);
  ui->sepetsatinalfiyati = price(prices, "warehouse", 30);
  ui->farmerfiyat = price(prices, "farmer", 150);
  ui->tasiyicifiyat = price(prices, "carrier", 150);
  ui->tasinabilenMalfiyat = price(prices, "strength", 60);
  ui->MilestoneMax = area.value("milestoneMax", 35);

  ui->_titleText = SceneWidgets::text(game, "Title", panel, {0, 820}, {900, 70}, "");
  ui->_subtitleText = SceneWidgets::text(game, "Subtitle", panel, {0, 750}, {900, 70}, "");
  // Holds the addresses of the behaviour's fields so the loop can fill them. The order must match
  // statNames, or a figure lands in the wrong place.
  platform::Text** stats[] = {&ui->_processText, &ui->_kapasiteText, &ui->_ciftciText,
                              &ui->_tasiyiciText, &ui->_gucText,      &ui->_tarlaText};
  const char* statNames[] = {"Process", "Kapasite", "Ciftci", "Tasiyici", "Guc", "Tarla"};
  for (int i = 0; i < 6; ++i) {
    // Two columns, with a new line after every second entry: i = 3 gives x = 240 and y = 660 - 50
    // * 1 = 610.
    const float x = i % 2 == 0 ? -240.0f : 240.0f;
    const float y = 660.0f - 50.0f * static_cast<float>(i / 2);
    *stats[i] = SceneWidgets::text(game, statNames[i], panel, {x, y}, {460, 45}, "");
  }

  struct Row {
    AlisverisSepetiUi::Satir s;
    const char* name;
    const char* op;
    bool yenileme, satinal;
  };
  const Row rows[] = {
      {AlisverisSepetiUi::Yenileme, "Yenileme", "SepetyenilemeUPG", true, false},
      {AlisverisSepetiUi::Satinal, "Satinal", "SepetsatinalUPG", false, true},
      {AlisverisSepetiUi::Farmer, "Farmer", "FarmerHire", false, false},
      {AlisverisSepetiUi::Tasiyici, "Tasiyici", "CalisanHire", false, false},
      {AlisverisSepetiUi::Guc, "Guc", "TekSeferdeTasinanYemek", false, false},
  };
  // The rows land at 420, 220, 20, -180 and -380. At 190 high and 200 apart they leave a gap of
  // 10, so a taller row needs a larger step below.
  float y = 420;
  for (const Row& r : rows) {
    GameObject* row = SceneWidgets::panel(game, r.name, panel, {0, y}, {940, 190});
    auto& w = ui->satirlar[r.s];
    w.title = SceneWidgets::text(game, "Title", row, {-160, 55}, {600, 50}, "");
    w.subtitle = SceneWidgets::text(game, "Subtitle", row, {-160, 0}, {600, 50}, "");
    w.step = SceneWidgets::text(game, "Step", row, {-160, -55}, {600, 45}, "");
    w.button = SceneWidgets::button(game, "Button", row, {320, 0}, {260, 120}, call(path, r.op));
    w.price = SceneWidgets::text(game, "Price", &w.button->gameObject(), {0, 0}, {240, 100}, "");
    // Only the first two rows repeat while held; the other three have just the click binding. The
    // flags tell the hold component which purchase to repeat.
    if (r.yenileme || r.satinal) {
      auto* hold = w.button->gameObject().addComponent<SepetUpgradeBasiliTut>();
      hold->upgradebtn = w.button;
      hold->yenileme = r.yenileme;
      hold->satinal = r.satinal;
      hold->_center = ui;
    }
    y -= 200;
  }

  GameObject* bar = SceneWidgets::panel(game, "Milestone", panel, {0, -620}, {800, 50});
  ui->_sepetyenilemeSlider = bar->addComponent<platform::Slider>();
  ui->_milestoneText = SceneWidgets::text(game, "MilestoneText", bar, {0, 0}, {300, 45}, "");
  // Keeps the object rather than its text, so the whole line can be switched off.
  ui->_newfieldtext = &SceneWidgets::text(game, "NewField", panel, {0, -690}, {600, 50}, "")->gameObject();
  SceneWidgets::button(game, "Close", panel, {430, 820}, {100, 100}, call(path, "KameraDuzelt"));

  // The barn icon sits where the barn keeps looking for it: the second child
  // of the first child of "UcuncuCanvas".
  if (!game.find("UcuncuCanvas")) {
    // Skipped when the canvas is already there, so a second call does not add another icon.
    GameObject* third = SceneWidgets::canvas(game, "UcuncuCanvas");
    GameObject* edge = SceneWidgets::panel(game, "Kenar", third, {0, 0}, {1080, 1920});
    // An empty, zero-sized panel that takes the first child slot. Without it the icon would be the
    // first child and the barn would not find it.
    SceneWidgets::panel(game, "Bos", edge, {0, 0}, {0, 0});
    platform::Button* icon =
        SceneWidgets::button(game, "BarnIcon", edge, {-460, 300}, {120, 120},
                             {barn->gameObject().path(), "AlisverisSepeti::BurayiGoster", {}});
    icon->gameObject().getComponent<platform::Image>()->sprite = "ui/barnicon";
    icon->gameObject().setActive(false);
  }
  return ui;
}

}  // namespace bc
