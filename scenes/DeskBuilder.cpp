/*
 * Turns the "desks" part of a farm layout into scene objects: a tappable manager building, up to
 * five desks under it, one placeholder per desk slot and a hidden panel with one training row per
 * slot. The desks are built first, because the placeholders copy their positions and the rows and
 * the panel keep pointers to them. The panel follows, and the manager component is attached last,
 * when the panel it refers to exists. Desk number n sits at index n - 1 of each array, and a slot
 * without a desk stays null throughout.
 */
#include "scenes/DeskBuilder.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "facilities/CashDeskPanelSizer.h"
#include "facilities/CashDeskPanel.h"
#include "facilities/CashierTrainingRow.h"
#include "facilities/CashDesk.h"
#include "facilities/CashDeskManager.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;

namespace {

// Sets a world position and not an offset from the parent, so layout coordinates can be passed
// unchanged however deep the parent sits.
GameObject* pointAt(Game& game, GameObject* parent, const std::string& name, Vec3 p) {
  GameObject* o = game.createObject(name, parent);
  o->setPosition(p);
  return o;
}

void look(GameObject* o, Visual::Shape shape, Vec3 size, const std::string& label = {}) {
  auto* v = o->addComponent<Visual>();
  v->shape = shape;
  v->size = size;
  v->label = label;
}

// `n` counts from 1 and only goes into the object's name. The json is const, so reading a key
// cannot create it: "counter", "arrival", "queue" and "serviceSpot" must all be present. Layout
// points are placed in world coordinates, while the bar and the clerk are placed relative to the
// desk.
CashDesk* buildDesk(Game& game, const nlohmann::json& d, GameObject* manager, int n) {
  GameObject* o = pointAt(game, manager, "YazarKasa" + std::to_string(n), FarmLayout::vec(d["counter"]));
  o->setActive(false);  // shown once bought
  o->setTag("Kasa");
  look(o, Visual::Shape::Building, {3, 2.2f, 1.5f}, "$");
  GameObject* arrival = pointAt(game, o, "GelinenNokta", FarmLayout::vec(d["arrival"]));
  GameObject* places = game.createObject("Siralar", o);
  int i = 0;
  // Places are added in the layout's order, Sira0 first, so the child order under Siralar is the
  // order of the queue list.
  for (const auto& q : d["queue"]) pointAt(game, places, "Sira" + std::to_string(i++), FarmLayout::vec(q));
  GameObject* spot = pointAt(game, o, "BeklemeAlani", FarmLayout::vec(d["serviceSpot"]));
  GameObject* bar = game.createObject("Slider", o);
  bar->setLocalPosition({0, 3, 0});
  bar->addComponent<platform::Slider>();
  GameObject* effect = game.createObject("CashEff", o);
  auto* particles = effect->addComponent<platform::ParticleSystem>();
  GameObject* clerk = game.createObject("Satici", o);
  clerk->setLocalPosition({0, 0, 0.8f});
  auto* clerkAnim = clerk->addComponent<platform::Animator>();
  look(clerk, Visual::Shape::Visitor, {0.6f, 1.8f, 0.6f});

  // The object was switched off before this component is attached, so the pointers below are
  // filled in before the desk is first shown.
  auto* desk = o->addComponent<CashDesk>();
  desk->arrivalPoint = arrival;
  desk->queuePlacesParent = places;
  desk->serviceSpot = spot;
  desk->progressBar = bar;
  desk->cashEffect = particles;
  desk->clerkAnimator = clerkAnim;
  return desk;
}

platform::Text* label(Game& game, GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
  return SceneWidgets::text(game, name, parent, at, size, "");
}

// `desk` may be null for a slot the layout does not fill; the row is built all the same and its
// trainedDesk is then null.
CashierTrainingRow* buildRow(Game& game, GameObject* content, int n, CashDesk* desk, CashDeskPanel* panel) {
  // Rows are 170 high and step down by 180, which leaves a gap of 10: row 1 sits at y 120, row 2
  // at -60 and row 5 at -600.
  GameObject* row = SceneWidgets::panel(game, "Kasiyer" + std::to_string(n), content,
                                        {0, 300.0f - 180.0f * static_cast<float>(n)}, {1000, 170});
  row->addComponent<platform::Image>()->sprite = "ui/row";
  row->setActive(false);  // shown once its desk is bought
  auto* r = row->addComponent<CashierTrainingRow>();
  r->trainedDesk = desk;
  r->deskPanel = panel;
  // The level sits in its own column left of the texts, which it must not touch.
  r->titleText = label(game, row, "Title", {-180, 50}, {440, 50});
  r->subtitleText = label(game, row, "Subtitle", {-180, 0}, {440, 40});
  r->levelText = label(game, row, "Level", {-450, 0}, {60, 60});
  r->serviceTimeText = label(game, row, "ProccessSaniye", {-180, -50}, {440, 40});
  r->stepText = label(game, row, "UpgradeText", {300, 50}, {300, 40});
  // The button finds its target by path and operation name, not by pointer. The path is read once
  // here, so the row must already hang under its final parents, and renaming or moving one of them
  // later would break the click.
  platform::OperationBinding click{row->path(), "KasiyerUpgradeUi::UpgradeKasiyer", {}};
  r->trainButton = SceneWidgets::button(game, "UpgradeBtn", row, {300, -20}, {300, 90}, click);
  r->priceText = label(game, row, "UpgradePrice", {300, -20}, {280, 60});
  return r;
}

}  // namespace

// Needs farm["desks"] with a "manager" point and a "desks" list. It does not look for objects
// built earlier, so a second call would build a second set.
void buildDesks(Game& game, const nlohmann::json& farm, GameObject* root) {
  const auto& desks = farm["desks"];
  GameObject* managerObj = pointAt(game, root, "YazarKasaAyarlayici", FarmLayout::vec(desks["manager"]));
  look(managerObj, Visual::Shape::Building, {4, 3, 4}, game.lang().Get("tabelakasa"));
  auto* tap = managerObj->addComponent<platform::BoxCollider>();
  // The box has the size of the visual, and with its centre half the height up it spans 0 to 3
  // above the object's origin.
  tap->size = {4, 3, 4};
  tap->center = {0, 1.5f, 0};  // on the ground like the office, so a click on its roof counts

  // The braces set all five slots to null, which the loops below test for when the layout has
  // fewer desks.
  std::array<CashDesk*, 5> deskBehaviours{};
  int n = 1;
  for (const auto& d : desks["desks"]) {
    // A sixth entry is ignored, since the array, the placeholders and the rows all stop at five.
    if (n > 5) break;
    deskBehaviours[static_cast<std::size_t>(n - 1)] = buildDesk(game, d, managerObj, n);
    ++n;
  }

  // Placeholders stand where a desk is not bought yet.
  GameObject* placeholders = game.createObject("SatinAlmadanOnce", root);
  for (std::size_t i = 0; i < 5; ++i) {
    GameObject* p = game.createObject("KasaYeri" + std::to_string(i + 1), placeholders);
    // The placeholder is made even for an empty slot, so child i always belongs to slot i; only
    // its position depends on the desk.
    if (deskBehaviours[i]) p->setPosition(deskBehaviours[i]->gameObject().position());
    look(p, Visual::Shape::Fence, {3, 0.6f, 0.2f});
  }

  // The desks panel: canvas -> root (hidden) -> content -> panel, rows 1..5.
  GameObject* canvas = SceneWidgets::canvas(game, "KasiyerCanvas");
  // Done before any path() below is read, so that the button bindings carry the path through
  // `root`.
  canvas->setParent(root, false);
  // A paper sheet from just under the top bar down to the page buttons, so
  // the farm behind does not show through the rows.
  GameObject* uiRoot = SceneWidgets::panel(game, "KasiyerUi", canvas, {0, -80}, {1040, 1580});
  uiRoot->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* anim = uiRoot->addComponent<platform::Animator>();
  GameObject* content = SceneWidgets::panel(game, "Content", uiRoot, {0, -100}, {1080, 1100});
  auto* sizer = content->addComponent<CashDeskPanelSizer>();
  sizer->contentRect = content->getComponent<platform::RectTransform>();
  GameObject* panelObj = SceneWidgets::panel(game, "KasiyerSatinal", content, {0, 450}, {1000, 200});
  panelObj->addComponent<platform::Image>()->sprite = "ui/row";
  auto* panel = panelObj->addComponent<CashDeskPanel>();
  panel->deskBasePrice = desks.value("satinalstartprice", 400.0);
  panel->panelRoot = uiRoot;
  panel->animator = anim;
  panel->headerTitleText = label(game, uiRoot, "HeaderTitle", {0, 700}, {780, 70});
  panel->headerSubtitleText = label(game, uiRoot, "HeaderSubtitle", {0, 615}, {900, 50});
  // The CashDeskPanel sits on the inner panelObj, so its bindings name that object's path,
  // although uiRoot is the object that gets shown and hidden.
  platform::OperationBinding close{panelObj->path(), "KasiyerSatinalUi::KameraDuzelt", {}};
  SceneWidgets::button(game, "CloseBtn", uiRoot, {450, 700}, {100, 100}, close)
      ->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  panel->buyTitleText = label(game, panelObj, "TitleSatinal", {-250, 60}, {450, 50});
  panel->buySubtitleText = label(game, panelObj, "SubtitleSatinal", {-250, 10}, {450, 40});
  panel->deskCountText = label(game, panelObj, "CashierCount", {-250, -40}, {450, 40});
  panel->throughputText = label(game, panelObj, "TotalProccess", {-250, -80}, {450, 40});
  panel->hireText = label(game, panelObj, "HireText", {300, 50}, {300, 40});
  platform::OperationBinding buy{panelObj->path(), "KasiyerSatinalUi::KasaAl", {}};
  panel->buyButton = SceneWidgets::button(game, "SatinalBtn", panelObj, {300, -20}, {300, 90}, buy);
  panel->buyPriceText = label(game, panelObj, "SatinalPrice", {300, -20}, {280, 60});
  panel->deskPlaceholders = placeholders;

  for (int k = 1; k <= 5; ++k) {
    CashDesk* desk = deskBehaviours[static_cast<std::size_t>(k - 1)];
    CashierTrainingRow* row = buildRow(game, content, k, desk, panel);
    // Each slot gets a row, but deskObjects and the desk's link back to the panel are set only
    // where a desk exists, so an entry of deskObjects must be tested before use.
    panel->trainingRows[static_cast<std::size_t>(k - 1)] = &row->gameObject();
    if (desk) {
      panel->deskObjects[static_cast<std::size_t>(k - 1)] = &desk->gameObject();
      desk->deskPanel = panel;
    }
  }
  uiRoot->setActive(false);  // hidden until the manager is tapped

  auto* manager = managerObj->addComponent<CashDeskManager>();
  manager->panelObject = uiRoot;
  manager->panelUi = panel;
  // Where the camera looks at the desks from while their panel is open: the
  // same height and side as a station's focus above its pen. After the desks,
  // which are the manager's first five children.
  manager->panelCameraPoint = pointAt(game, managerObj, "CameraNoktasi", managerObj->position() + Vec3{18, 18, -4});
}

}  // namespace bc
