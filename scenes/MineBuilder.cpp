/*
 * Builds the mine in two places: a hidden panel on its own canvas, and the entrance building under
 * the farm's root, which keeps a pointer to that panel. The panel holds the digging field, the
 * reward box, the overlay for having no rights left and the page of owned gems. The pieces are
 * wired by pointers into MinePanel and MineHook, while buttons reach their operations by object
 * path and name. The field comes early because it creates the hook that later steps write to.
 */
#include "scenes/MineBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "facilities/HookLine.h"
#include "facilities/MineEntrance.h"
#include "facilities/MineGems.h"
#include "facilities/MineHook.h"
#include "facilities/MinePanel.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SceneObjects.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using W = SceneWidgets;

namespace {

constexpr float kAnchorY = 470;  // the hook's anchor, from the field's centre

Vec3 vec(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

platform::Image* image(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                       const std::string& sprite, std::uint32_t color = 0xffffffffu) {
  auto* img = W::panel(g, name, parent, at, size)->addComponent<platform::Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

// Presses go to the mine panel's path, whichever object the button sits under. An empty label adds
// no text child, as for the close buttons, which show a sprite instead.
platform::Button* button(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                         const std::string& op, const std::string& label) {
  platform::Button* b = W::button(g, name, parent, at, size, {MineBuilder::kPanel, op, {}});
  if (!label.empty()) W::text(g, "Yazi", &b->gameObject(), {0, 0}, size - Vec2{20, 10}, label);
  return b;
}

// Where a point at `length` along the hook's line at `degrees` lies in the field.
Vec2 onLine(float degrees, float length) {
  // Zero degrees hangs straight down and positive angles lean right. At 0 degrees and length 690
  // the point is (0, -220); at -28 degrees it is about (-324, -139).
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {length * std::sin(a), kAnchorY - length * std::cos(a)};
}

void buildEntrance(Game& g, const nlohmann::json& farm, GameObject* root, GameObject* panel) {
  GameObject* mine = g.createObject(MineBuilder::kEntrance, root);
  // Both lookups throw when the key is absent, so a layout has to reserve a place for the mine.
  mine->setPosition(vec(farm.at("reserved").at("mine")));
  auto* v = mine->addComponent<platform::Visual>();
  v->shape = platform::Visual::Shape::Building;
  v->size = {8, 5, 7};
  v->kind = "mine";
  v->label = g.lang().Get("tabelamaden");
  auto* box = mine->addComponent<platform::BoxCollider>();
  box->size = {8, 5, 7};
  // Half the height of 5, so the box stands on the object's origin instead of being sunk halfway
  // into the ground.
  box->center = {0, 2.5f, 0};
  // The two markers share one place above the building. They start in the locked state: this one
  // shown, the ready one hidden.
  GameObject* locked = SceneObjects::child(g, "Oncesi", mine, {0, 7, 0});
  SceneObjects::look(locked, platform::Visual::Shape::Effect, {1.5f, 1.5f, 1.5f}, 0x9aa0a6ffu);
  GameObject* ready = SceneObjects::child(g, "Show", mine, {0, 7, 0});
  SceneObjects::look(ready, platform::Visual::Shape::Effect, {1.5f, 1.5f, 1.5f});
  ready->setActive(false);
  auto* entrance = mine->addComponent<MineEntrance>();
  entrance->minePanel = panel;
  entrance->lockedMarker = locked;
  entrance->readyMarker = ready;
}

// The six gems owned, in the order the mine lists them: ruby, iron, gold,
// bronze, copper, silver (each kind's 2X line before its 1.5X line).
void buildOwnedPage(Game& g, GameObject* panel, MinePanel* ui) {
  GameObject* page = W::panel(g, "Sahipolduklarim", panel, {0, 0}, {1000, 1500});
  page->addComponent<platform::Image>()->sprite = "ui/panel";
  ui->ownedPage = page;
  W::text(g, "Baslik", page, {0, 690}, {700, 70}, g.lang().Get("madentaslarim"));
  button(g, "Kapat", page, {430, 690}, {100, 100}, "MadenUi::CloseSahip", "")
      ->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  constexpr int kOrder[] = {0, 2, 4, 1, 3, 5};
  // Rows are 170 tall and 195 apart, leaving 25 between them; the six run from y = 520 down to
  // -455.
  float y = 520;
  for (int use : kOrder) {
    GameObject* row = W::panel(g, std::string("Satir_") + MineGems::kind(use).name, page, {0, y}, {920, 170});
    row->addComponent<platform::Image>()->color = 0xf6ead0ffu;
    image(g, "Icon", row, {-370, 0}, {130, 130}, MineGems::icon(use));
    auto* name = W::text(g, "Ad", row, {-60, 35}, {420, 60}, "");
    name->align = platform::Text::Align::Left;
    auto* effect = W::text(g, "Etki", row, {-60, -35}, {420, 55}, "");
    effect->align = platform::Text::Align::Left;
    effect->fontSize = 34;
    auto* count = W::text(g, "Kac", row, {340, 0}, {180, 90}, "0");
    count->fontSize = 56;
    // Stored by the gem's own index, not by its place on the page: the second row shown fills slot
    // 2. The rows can be reordered without touching the code that fills them.
    ui->ownedNames[static_cast<std::size_t>(use)] = name;
    ui->ownedEffects[static_cast<std::size_t>(use)] = effect;
    ui->ownedCounts[static_cast<std::size_t>(use)] = count;
    y -= 195;
  }
  page->setActive(false);
}

// The field: the anchor at its top, stones further down along the lines the
// hook can take, crystals on the way to them. A hook fired at any moment of
// its swing meets a stone unless it is near either end.
void buildField(Game& g, GameObject* panel, MinePanel* ui) {
  GameObject* field = W::panel(g, "Alan", panel, {0, -40}, {960, 1100});
  field->addComponent<platform::Image>()->color = 0x6b4a32ffu;
  ui->field = field;
  // Plain rock, every one alike in colour: which stone is caught does not
  // decide the gem, so none may look like one.
  const std::uint32_t stoneColors[] = {0xa89f92ffu, 0x948b7fffu, 0xb3ab9fffu};
  int n = 0;
  // Eight stones, 8 degrees apart from -28 to 28; the limit of 28.1 keeps the last one in. Lengths
  // cycle through 690, 760 and 830, so neighbours never sit at the same distance: the fourth
  // stone, at -4 degrees, is back at 690.
  for (float deg = -28; deg <= 28.1f; deg += 8, ++n) {
    const float length = 690 + 70 * static_cast<float>(n % 3);
    auto* stone = image(g, "tas", field, onLine(deg, length), {90, 80}, "ui/stone",
                        stoneColors[static_cast<std::size_t>(n) % 3]);
    auto* c = stone->gameObject().addComponent<platform::Collider2D>();
    c->radius = 40;
  }
  for (float deg : {-20.0f, -4.0f, 12.0f, 24.0f}) {
    // Lengths come to 500, 436, 468 and 516, all short of the nearest stone's 690. The first three
    // lie on the same angles as stones, the last between the stones at 20 and 28.
    auto* crystal = image(g, "crystalmaden", field, onLine(deg, 420 + 4 * std::fabs(deg)), {70, 70}, "ui/gem");
    auto* c = crystal->gameObject().addComponent<platform::Collider2D>();
    c->radius = 30;
  }

  GameObject* anchor = W::panel(g, "Capa", field, {0, kAnchorY}, {60, 60});
  anchor->addComponent<platform::Image>()->color = 0x3b2a1effu;
  GameObject* line = W::panel(g, "Ip", anchor, {0, 0}, {0, 0});
  for (int i = 0; i < 24; ++i) image(g, "Nokta" + std::to_string(i), line, {0, 0}, {10, 10}, "", 0xe8d9b5ffu);
  // As a child of the anchor the hook turns with it, and the anchor carries the swing's animator.
  // The names Alan, Capa and Kanca make up the path the dig button targets, so renaming one here
  // means changing that path too.
  GameObject* hookObj = W::panel(g, "Kanca", anchor, {0, -MineHook::kRestLength}, {70, 70});
  hookObj->addComponent<platform::Image>()->color = 0xd0d3d4ffu;
  hookObj->addComponent<platform::Collider2D>()->radius = 26;
  auto* stoneImg = image(g, "Tas", hookObj, {0, -30}, {90, 80}, "ui/stone");
  stoneImg->gameObject().setActive(false);
  auto* hook = hookObj->addComponent<MineHook>();
  // Four degrees past the outermost stones on each side.
  hook->swingAmplitudeDegrees = 32;
  hook->panel = ui;
  hook->stoneImage = &stoneImg->gameObject();
  hook->swingAnimator = anchor->addComponent<platform::Animator>();
  auto* rope = anchor->addComponent<HookLine>();
  rope->line = line;
  rope->hook = hook;
  ui->hook = hook;
}

}  // namespace

void MineBuilder::build(Game& g, const nlohmann::json& farm, GameObject* root) {
  // These two names have to agree with kPanel, which the buttons use as their target path.
  GameObject* canvas = W::canvas(g, "MadenCanvas");
  // Between the top bar and the page buttons, as the other farm panels.
  GameObject* panel = W::panel(g, "MadenUi", canvas, {0, -20}, {1000, 1500});
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ui = panel->addComponent<MinePanel>();
  ui->animator = panel->addComponent<platform::Animator>();
  // A layout with no mine block, or a block without this key, gets 30.
  ui->minutesPerRight = farm.value("mine", nlohmann::json::object()).value("minutesPerRight", 30);
  Lang& lang = g.lang();

  ui->titleText = W::text(g, "Baslik", panel, {-150, 690}, {500, 70}, "");
  ui->closeButton = &button(g, "Kapat", panel, {430, 690}, {100, 100}, "MadenUi::Closeit", "")->gameObject();
  ui->closeButton->getComponent<platform::Image>()->sprite = "ui/close";
  for (int i = 0; i < MineRights::kMax; ++i)
    ui->rightIcons[static_cast<std::size_t>(i)] =
        &image(g, "Hak" + std::to_string(i), panel, {-380.0f + 85.0f * static_cast<float>(i), 585}, {70, 70},
               "ui/pickaxe")
             ->gameObject();
  ui->countdownText = W::text(g, "Sure", panel, {300, 585}, {300, 60}, "30:00");

  // Has to come before the hints and the close button are handed over below, since both are
  // written through ui->hook, which this call sets.
  buildField(g, panel, ui);

  ui->closedBox = &image(g, "KutuKapali", panel, {360, 400}, {160, 160}, "ui/box")->gameObject();
  // Same place and size as the closed box, so the two can be swapped by showing one and hiding the
  // other.
  GameObject* opened = &image(g, "KutuAcik", panel, {360, 400}, {160, 160}, "ui/box", 0xfff0b0ffu)->gameObject();
  // Reward icons by reward number: gold, silver, copper, bronze, iron, ruby.
  for (int r = 0; r < MineGems::kKinds; ++r) {
    const int use = MineGems::useIndexOfReward(r);
    GameObject* icon = &image(g, std::string("Odul_") + MineGems::kind(use).name, opened, {0, 0}, {110, 110},
                              MineGems::icon(use))->gameObject();
    icon->setActive(false);
    // Indexed by reward number, unlike the owned page's arrays, which use the gem index; the
    // conversion above links the two orders.
    ui->rewardIcons[static_cast<std::size_t>(r)] = icon;
  }
  opened->setActive(false);
  ui->openedBox = opened;

  // Same position and size as the field, so when shown it covers exactly the digging area and
  // leaves the buttons below it clear.
  GameObject* none = W::panel(g, "HakKalmadi", panel, {0, -40}, {960, 1100});
  none->addComponent<platform::Image>()->color = 0x000000b0u;
  ui->noRightsText = W::text(g, "Yazi", none, {0, 80}, {860, 90}, "");
  ui->everyPeriodText = W::text(g, "AltYazi", none, {0, -20}, {860, 120}, "");
  none->setActive(false);
  ui->noRightsOverlay = none;

  button(g, "Kaz", panel, {-230, -660}, {380, 120}, "MadenHook::ButtonClicked", lang.Get("madenkaz"));
  button(g, "Sahip", panel, {230, -660}, {380, 120}, "MadenUi::OpenSahip", lang.Get("madentaslarim"));
  ui->resetButton =
      &button(g, "Sifirla", panel, {360, 260}, {220, 90}, "MadenUi::ResetButon", lang.Get("madentamam"))->gameObject();
  ui->resetButton->setActive(false);

  // The action button runs on the hook, not on the panel.
  panel->findChild("Kaz")->getComponent<platform::Button>()->onClick.front().targetPath =
      std::string(kPanel) + "/Alan/Capa/Kanca";

  const char* hintKeys[] = {"madenbos", "madentasaldin", "madentikla"};
  for (int i = 0; i < 3; ++i) {
    // The first two hints share one line at -500, while the third has its own at -560 and can be
    // shown beside either.
    auto* t = W::text(g, "Ifade" + std::to_string(i), panel, {0, i == 2 ? -560.0f : -500.0f}, {900, 55},
                      lang.Get(hintKeys[i]));
    t->color = 0xfff3c0ffu;
    t->gameObject().setActive(false);
    ui->hook->hints[static_cast<std::size_t>(i)] = &t->gameObject();
  }
  ui->hook->closeButton = ui->closeButton;

  buildOwnedPage(g, panel, ui);
  buildEntrance(g, farm, root, panel);
}

void MineBuilder::registerOperations(Game& g) {
  // Each name must match the part after the colons in the strings passed to button(). The dig
  // operation is registered for MineHook, the others for MinePanel.
  platform::OperationRegistry& ops = g.operations();
  ops.add<MinePanel>("Reklamizle", &MinePanel::grantExtraRight);
  ops.add<MinePanel>("ResetButon", &MinePanel::resetBox);
  ops.add<MinePanel>("OpenSahip", &MinePanel::openOwned);
  ops.add<MinePanel>("CloseSahip", &MinePanel::closeOwned);
  ops.add<MinePanel>("Closeit", &MinePanel::closePanel);
  ops.add<MineHook>("ButtonClicked", &MineHook::ButtonClicked);
}

}  // namespace bc
