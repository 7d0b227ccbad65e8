/*
 * Builds the crystal exchange panel once per scene: a sheet with a title, a subtitle, two offer
 * cards and a close button. The objects it creates are stored in the fields of one
 * CurrencyExchange component, and every text starts empty. The buttons reach that component
 * through the panel's path and an operation name, so the operations have to be registered as well.
 */
#include "scenes/ExchangeBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/CurrencyExchange.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

constexpr std::uint32_t kInk = 0x3a2610ff;    // dark text on the paper
constexpr std::uint32_t kMoney = 0x2e7d32ff;  // the amounts, in the money lines' green

platform::Text* label(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                      float font, std::uint32_t colour) {
  platform::Text* t = W::text(e, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  return t;
}

// Puts the type name in front of `op`, giving kTypeName + "::Cash1Call" for example. Taking the
// prefix from the class keeps it in step if that constant changes.
platform::OperationBinding call(const std::string& panel, const char* op) {
  return {panel, std::string(CurrencyExchange::kTypeName) + "::" + op, {}};
}

// `y` places the card on the panel. Cards are 440 high and the two callers use 200 and -290, which
// are 490 apart, so a gap of 50 remains; a taller card needs new offsets.
CurrencyExchange::Offer makeOffer(Game& game, GameObject* panel, const char* name, float y, const char* op) {
  CurrencyExchange::Offer offer;
  GameObject* card = W::panel(game, name, panel, {0, y}, {900, 440});
  card->addComponent<platform::Image>()->sprite = "ui/row";
  offer.title = label(game, "Baslik", card, {0, 150}, {820, 70}, 44, kInk);
  offer.amount = label(game, "Miktar", card, {0, 40}, {820, 110}, 72, kMoney);
  // Takes the same spot as the amount, so only one of the two should be visible at a time.
  offer.loading = W::panel(game, "Yukleniyor", card, {0, 40}, {220, 110});
  offer.loading->addComponent<platform::Image>()->sprite = "ui/wait";
  offer.button = W::button(game, "Degistir", card, {0, -125}, {380, 130}, call(panel->path(), op));
  // A child of the button and not of the card, so the price moves and hides with the button.
  offer.price = label(game, "Fiyat", &offer.button->gameObject(), {0, 0}, {340, 110}, 52, 0xffffffffu);
  return offer;
}

}  // namespace

GameObject* ExchangeBuilder::build(Game& game) {
  // A repeated call returns the existing panel untouched. This works only while kPanel matches the
  // canvas and panel names used below.
  if (GameObject* built = game.findPath(kPanel)) return built;
  GameObject* canvas = W::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  // Clear of the info lines under the top bar, which show what an exchange
  // paid, and of the page buttons along the bottom.
  GameObject* panel = W::panel(game, "Exchange", canvas, {0, -120}, {1000, 1260});
  // Hidden before anything is attached, so the panel wakes when first shown.
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ex = panel->addComponent<CurrencyExchange>();
  ex->animator = panel->addComponent<platform::Animator>();
  ex->title = label(game, "Baslik", panel, {0, 555}, {760, 90}, 56, kInk);
  ex->subtitle = label(game, "Altyazi", panel, {0, 475}, {900, 60}, 32, 0x5a4028ff);
  // Slot and operation belong together: Small answers to Cash1Call and Large to Cash2Call.
  ex->offers[CurrencyExchange::Small] = makeOffer(game, panel, "Teklif1", 200, "Cash1Call");
  ex->offers[CurrencyExchange::Large] = makeOffer(game, panel, "Teklif2", -290, "Cash2Call");
  W::button(game, "Kapat", panel, {430, 555}, {110, 110}, call(panel->path(), "KameraDuzelt"))
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";
  return panel;
}

void ExchangeBuilder::registerOperations(platform::OperationRegistry& ops) { CurrencyExchange::registerOperations(ops); }

}  // namespace bc
