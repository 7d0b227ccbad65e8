/*
 * Builds the ages page from a farm's JSON layout and connects it to the rest of the main screen.
 * build makes the hidden panel, gives AgesPanel its farm figures and widget pointers, then hands
 * the panel to the page row and the target to the top bar. The buttons call by name, through an
 * object path and a Type::operation string, so they depend on registerOperations having registered
 * the same names.
 */
#include "scenes/AgesPanelBuilder.h"

#include <string>

#include "core/BootSequence.h"
#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/ui/Widgets.h"
#include "progression/AgesPanel.h"
#include "scenes/SceneWidgets.h"
#include "ui/PageButtonLayer.h"
#include "ui/TopCanvas.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

constexpr std::uint32_t kInk = 0x5a4028ff;

platform::Text* label(Game& g, const char* name, GameObject* parent, Vec2 at, Vec2 size, float font,
                      std::uint32_t colour = kInk) {
  platform::Text* t = W::text(g, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  return t;
}

// A key that is missing or does not hold an array counts as 0; a "stations" array of three
// elements gives 3.
std::int32_t count(const nlohmann::json& farm, const char* what) {
  const auto it = farm.find(what);
  return it != farm.end() && it->is_array() ? static_cast<std::int32_t>(it->size()) : 0;
}

}  // namespace

AgesPanel* AgesPanelBuilder::build(Game& game, const nlohmann::json& farm, std::int32_t age) {
  GameObject* canvas = W::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = W::panel(game, "AgeGecisUi", canvas, {0, -100}, {1000, 1500});
  // Hidden before the behaviour is attached, so it fills its texts when shown.
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ages = panel->addComponent<AgesPanel>();
  // value returns a copy, which the const reference keeps alive to the end of build. A layout
  // without "ages" gets an empty object and so a target of 0.
  const nlohmann::json& target = farm.value("ages", nlohmann::json::object());
  ages->farm.servedTarget = target.value("makshizmet", 0);
  ages->farm.stationCount = count(farm, "stations");
  // Each farm lays out one monument ("monument"); a list of them counts whole.
  ages->farm.monumentCount = farm.contains("monument") ? 1 : count(farm, "monuments");
  // There is a next age only if its farm scene is known: at age 3, the scene for age 4 is looked
  // up.
  ages->farm.hasNextAge = game.scenes().has(BootSequence::farmSceneName(age + 1));

  auto& ui = ages->ui;
  ui.anim = panel->addComponent<platform::Animator>();
  // Read once the panel hangs under its canvas, since the bindings find it by this path. The
  // lambda below captures path by reference, so it must not outlive build.
  const std::string path = panel->path();
  auto call = [&path](const char* op) {
    return platform::OperationBinding{path, std::string(AgesPanel::kTypeName) + "::" + op, {}};
  };
  ui.header = label(game, "Baslik", panel, {0, 670}, {760, 90}, 54, 0xffffffffu);
  ui.headerSubtitle = label(game, "BaslikAlti", panel, {0, 560}, {880, 110}, 32);
  ui.nextLabel = label(game, "Sonraki", panel, {0, 430}, {600, 60}, 34);
  ui.title = label(game, "Seviye", panel, {0, 350}, {700, 100}, 72);
  ui.multiplier = label(game, "KacX", panel, {0, 200}, {500, 170}, 140, 0x10a07aff);
  ui.profit = label(game, "Kazanc", panel, {0, 90}, {700, 60}, 38);
  ui.subtitle = label(game, "AltBaslik", panel, {0, -20}, {880, 110}, 30);
  ui.servedLine = label(game, "Hizmet", panel, {30, -160}, {400, 70}, 44);
  // The visitor icon is drawn white: it sits on a green badge.
  GameObject* badge = W::panel(game, "HizmetIkon", panel, {-130, -160}, {72, 72});
  badge->addComponent<platform::Image>()->color = 0x10a07aff;
  W::panel(game, "Ikon", badge, {0, 0}, {60, 60})->addComponent<platform::Image>()->sprite = "ui/visitor";
  ui.openedLine = label(game, "Bolgeler", panel, {0, -250}, {800, 70}, 40);
  ui.moveButton = W::button(game, "Gec", panel, {0, -450}, {640, 150}, call("BuyAge"));
  ui.buttonLabel = label(game, "GecYazi", &ui.moveButton->gameObject(), {0, 0}, {600, 130}, 40, 0xffffffffu);
  // Takes the same place as the move button, so only one of the two can be shown at a time; this
  // one starts hidden.
  ui.noNextAge = label(game, "SonrakiBolumYok", panel, {0, -450}, {800, 150}, 42);
  ui.noNextAge->gameObject().setActive(false);
  platform::Button* close = W::button(game, "Kapat", panel, {430, 670}, {110, 110}, call("Close"));
  close->gameObject().getComponent<platform::Image>()->sprite = "ui/close";

  // The page row and the top bar are both optional: without them the page is still built and
  // returned.
  if (GameObject* row = game.find(PageButtonLayer::kObjectName))
    if (auto* pages = row->getComponent<PageButtonLayer>()) pages->setPage(PageButtonLayer::Page::Ages, panel);
  if (auto* top = game.findObjectOfType<TopCanvas>()) {
    platform::Ref<AgesPanel> held(ages);
    // The top bar can call this after build has returned, so the lambda holds its own Ref and
    // tests it before reading, answering 0 when it is empty.
    top->servedTargetSource = [held] { return held ? held->farm.servedTarget : 0; };
    top->servedTarget = ages->farm.servedTarget;
  }
  return ages;
}

void AgesPanelBuilder::registerOperations(Game& game) {
  game.operations().add<AgesPanel>("BuyAge", &AgesPanel::BuyAge);
  game.operations().add<AgesPanel>("Close", &AgesPanel::Close);
}

}  // namespace bc
