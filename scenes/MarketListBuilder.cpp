/*
 * Builds the market list's panel, its fixed texts and buttons and a first set of rows, and hands
 * the pieces to the MarketList component through its ui struct. The same row function serves the
 * rows made here and the template the list names in rowTemplate, so both have one layout. The main
 * screen looks the panel up by path and gives it to its Market button, so this build has to run
 * before that one.
 */
#include "scenes/MarketListBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "stations/AnimalCatalogue.h"
#include "stations/MarketList.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

constexpr std::uint32_t kInk = 0x3a2610ff;      // dark text on the bright rows
constexpr std::size_t kBuiltRows = 8;           // the template adds more when needed
// Ten units under the pitch, so rows set one pitch apart keep a gap of 10 between them.
constexpr float kRowHeight = MarketList::kRowPitch - 10;

platform::Text* label(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                      float font, std::uint32_t colour) {
  platform::Text* t = W::text(e, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  return t;
}

GameObject* picture(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                    const std::string& sprite) {
  GameObject* o = W::panel(e, name, parent, at, size);
  o->addComponent<platform::Image>()->sprite = sprite;
  return o;
}

// One row; its children's order is what MarketList reads.
GameObject* makeRow(platform::Engine& e, GameObject* parent, const std::string& name) {
  GameObject* row = W::panel(e, name, parent, {0, 0}, {940, kRowHeight});
  row->addComponent<platform::Image>()->sprite = "ui/row";
  picture(e, "Ikon", row, {-405, 0}, {90, 90}, "");                                      // 0
  label(e, "Isim", row, {-90, 0}, {520, 60}, 34, kInk)->align = platform::Text::Align::Left;  // 1
  label(e, "Carpan", row, {255, 0}, {170, 70}, 46, kInk);                                // 2
  // The three marks share one spot at the row's right end, so only one should be active at a time;
  // a new row has the up arrow on and the other two off.
  picture(e, "Yukari", row, {400, 0}, {70, 70}, "ui/up");                                // 3
  picture(e, "Asagi", row, {400, 0}, {70, 70}, "ui/down")->setActive(false);             // 4
  picture(e, "EnIyi", row, {400, 0}, {80, 80}, "ui/best")->setActive(false);             // 5
  row->setActive(false);
  return row;
}

}  // namespace

GameObject* MarketListBuilder::build(Game& game) {
  // A panel already in the scene is returned as it is, so a repeated call adds no second canvas.
  if (GameObject* built = game.findPath(kPanel)) return built;
  if (!game.resources().has(kRowTemplate))
    game.resources().add(kRowTemplate, [](platform::Engine& e, GameObject* parent) {
      return makeRow(e, parent, "Satir");
    });

  GameObject* canvas = W::canvas(game, kCanvas);
  // Higher than the main canvas (1) and the page button layer (2).
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = W::panel(game, "HayvanKazanclari", canvas, {0, -100}, {1000, 1500});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* list = panel->addComponent<MarketList>();
  list->rowTemplate = kRowTemplate;
  auto& ui = list->ui;
  ui.anim = panel->addComponent<platform::Animator>();
  ui.title = label(game, "Baslik", panel, {0, 670}, {760, 90}, 54, 0xffffffffu);
  ui.subtitle = label(game, "Altyazi", panel, {0, 590}, {900, 60}, 30, 0x5a4028ff);
  ui.countdown = label(game, "Sayac", panel, {0, 520}, {900, 64}, 36, 0x5a4028ff);
  // The part after the colons must stay equal to the name given in registerOperations.
  GameObject& close = W::button(game, "Kapat", panel, {430, 670}, {110, 110},
                                {panel->path(), std::string(MarketList::kTypeName) + "::Closeit", {}})
                          ->gameObject();
  close.getComponent<platform::Image>()->sprite = "ui/close";
  GameObject* rows = W::panel(game, "Satirlar", panel, {0, -110}, {960, 1180});
  ui.rows = rows;
  // Names count from 1: Satir1 to Satir8.
  for (std::size_t k = 0; k < kBuiltRows; ++k) makeRow(game, rows, "Satir" + std::to_string(k + 1));
  ui.loadingSign = picture(game, "Yukleniyor", panel, {0, -110}, {220, 120}, "ui/wait");
  ui.loadingSign->setActive(false);
  panel->setActive(false);
  return panel;
}

void MarketListBuilder::registerOperations(Game& game) {
  game.operations().add<MarketList>("Closeit", &MarketList::close);
}

}  // namespace bc
