/*
 * Builds the widgets of the add-on page and wires them to their behaviours. build makes two tabs
 * and the two areas they switch between, which share one place: the animal choice, with its list
 * and confirmation box, and the gem stones. Widget pointers go to UpgradePageSwitch,
 * AnimalChoicePanel and the AnimalChoiceEntry rows, while the question and yes texts go to the
 * UpgradeStationCanvas passed in. Buttons name their target by object path and operation string,
 * so registerOperations must have run before a press can reach it.
 */
#include "scenes/AnimalChoiceBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/ui/Widgets.h"
#include "scenes/GemStonesPageBuilder.h"
#include "scenes/SceneWidgets.h"
#include "stations/AnimalChoiceEntry.h"
#include "stations/AnimalChoicePanel.h"
#include "stations/UpgradePageSwitch.h"
#include "stations/UpgradeStationCanvas.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

constexpr std::uint32_t kInk = 0x4a2f1aff;  // dark brown on the panel's cream

platform::Text* label(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, float font,
                      std::uint32_t colour = 0xffffffffu) {
  platform::Text* t = W::text(g, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  return t;
}

platform::Image* picture(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                         const std::string& sprite = {}) {
  platform::Image* img = W::panel(g, name, parent, at, size)->addComponent<platform::Image>();
  img->sprite = sprite;
  return img;
}

platform::Button* bound(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                        const std::string& target, const std::string& op) {
  return W::button(g, name, parent, at, size, platform::OperationBinding{target, op, {}});
}

// A widget hung from its parent's top edge, growing downwards.
void hangFromTop(GameObject* o, float top) {
  auto* rt = o->getComponent<platform::RectTransform>();
  // Anchors and pivot both lie at the top centre, so top is the distance between the two upper
  // edges: -170 puts the widget 170 below its parent's. The position given at creation is
  // replaced.
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, top};
}

void buildEntries(Game& g, GameObject* list, AnimalChoicePanel* panel, std::size_t entries) {
  for (std::size_t k = 0; k < entries; ++k) {
    const std::string name = "Secim" + std::to_string(k + 1);
    GameObject* e = W::panel(g, name, list, {0, 0}, {900, 72});
    // The third entry, k = 2, is named Secim3 and hangs at -4 - 2 x kEntryPitch. The pitch must
    // stay at least the entry height of 72, or the rows would overlap.
    hangFromTop(e, -4 - AnimalChoicePanel::kEntryPitch * static_cast<float>(k));
    e->addComponent<platform::Image>()->sprite = "ui/button";
    auto* entry = e->addComponent<AnimalChoiceEntry>();
    entry->panel = panel;
    entry->button = e->addComponent<platform::Button>();
    // Each entry is its own target, so the operation runs on the entry that was tapped and needs
    // no index.
    entry->button->onClick.push_back({e->path(), std::string(AnimalChoiceEntry::kTypeName) + "::SeniSectim", {}});
    entry->icon = picture(g, "Ikon", e, {-400, 0}, {64, 64});
    entry->name = label(g, "Isim", e, {40, 0}, {700, 60}, 38);
    e->setActive(false);
  }
}

void buildConfirmBox(Game& g, GameObject* area, AnimalChoicePanel* panel, UpgradeStationCanvas& canvas) {
  // Both buttons of the box call the panel on area, so area must already be in its final place
  // when its path is read.
  const std::string self = area->path();
  GameObject* box = W::panel(g, "Onay", area, {0, 0}, {960, 880});
  box->addComponent<platform::Image>()->sprite = "ui/panel";
  auto& ui = panel->ui;
  ui.confirmBox = box;
  canvas.ui.animalChangeQuestion = label(g, "Soru", box, {0, 280}, {860, 140}, 44, kInk);
  ui.pickedKindPicture = picture(g, "Secilen", box, {0, 80}, {220, 220});
  // The price with its crystal just left of the words.
  ui.price = label(g, "Fiyat", box, {40, -100}, {420, 70}, 40, kInk);
  // Unlike the question above, the price gets its words here, once, from the language table; they
  // do not follow an amount worked out later.
  ui.price->text = g.lang().Get("crystal20");
  picture(g, "Kristal", box, {-150, -100}, {70, 70}, "ui/crystal");
  ui.confirmButton = bound(g, "Evet", box, {0, -250}, {380, 130}, self, std::string(AnimalChoicePanel::kTypeName) + "::PayChange");
  canvas.ui.yesText = label(g, "Yazi", &ui.confirmButton->gameObject(), {0, 0}, {360, 110}, 48);
  bound(g, "Kapat", box, {400, 360}, {110, 110}, self, std::string(AnimalChoicePanel::kTypeName) + "::CloseSure")
      ->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  box->setActive(false);
}

}  // namespace

// Meant to run once per page: each call adds another switch, another pair of tabs and another pair
// of areas.
void AnimalChoiceBuilder::build(Game& g, GameObject* page, UpgradeStationCanvas& canvas, std::size_t entries) {
  const std::string pagePath = page->path();
  auto* tabs = page->addComponent<UpgradePageSwitch>();
  const std::string switchOp = std::string(UpgradePageSwitch::kTypeName) + "::";
  // The tabs are 500 apart and 460 wide, which leaves a gap of 40 between them.
  tabs->animalTab = bound(g, "HayvanSekme", page, {-250, 470}, {460, 80}, pagePath, switchOp + "HayvanSec");
  label(g, "Yazi", &tabs->animalTab->gameObject(), {0, 0}, {440, 70}, 36)->text = g.lang().Get("hayvanlarsekme");
  tabs->gemTab = bound(g, "TasSekme", page, {250, 470}, {460, 80}, pagePath, switchOp + "TasSec");
  label(g, "Yazi", &tabs->gemTab->gameObject(), {0, 0}, {440, 70}, 36)->text = g.lang().Get("taslarsekme");

  // The animal choice.
  GameObject* area = W::panel(g, "HayvanSecim", page, {0, -50}, {1000, 900});
  tabs->animalChoice = area;
  auto* choice = area->addComponent<AnimalChoicePanel>();
  choice->upgradePanel = &canvas;
  auto& ui = choice->ui;
  ui.currentKindPicture = picture(g, "Mevcut", area, {-400, 375}, {130, 130});
  const char* pens[AnimalChoicePanel::kPenIcons] = {"ui/pen-big", "ui/pen-round", "ui/pen-small", "ui/pen-wet"};
  const char* penNames[AnimalChoicePanel::kPenIcons] = {"AlanBuyuk", "AlanYuvarlak", "AlanKucuk", "AlanSulak"};
  // The pen icons share one spot and start hidden, so whoever shows one has to hide the one shown
  // before.
  for (std::size_t i = 0; i < AnimalChoicePanel::kPenIcons; ++i) {
    ui.penIcons[i] = &picture(g, penNames[i], area, {-270, 375}, {100, 100}, pens[i])->gameObject();
    ui.penIcons[i]->setActive(false);
  }
  platform::Text* hint = label(g, "Aciklama", area, {130, 375}, {620, 120}, 34, kInk);
  hint->text = g.lang().Get("hayvansecsubtitle");
  // A height of 0 is enough, since the entries hang from the list's top edge and extend downwards.
  GameObject* list = W::panel(g, "Liste", area, {0, 0}, {940, 0});
  hangFromTop(list, -170);  // below the header's picture
  ui.list = list;
  buildEntries(g, list, choice, entries);
  buildConfirmBox(g, area, choice, canvas);

  // The gem stones won in the mine, each put to work on this station from
  // its own page; the panel's own question text waits hidden under it.
  GameObject* gems = W::panel(g, "TasSecim", page, {0, -50}, {1000, 900});
  tabs->gemStones = gems;
  buildGemStonesPage(g, gems);
  GameObject* gemBox = W::panel(g, "TasOnay", gems, {0, 0}, {960, 880});
  canvas.ui.gemStoneQuestion = label(g, "Soru", gemBox, {0, 280}, {860, 140}, 44, kInk);
  gemBox->setActive(false);
  // Only the gem area is switched off, so the animal choice is the tab showing when build returns.
  gems->setActive(false);
}

void AnimalChoiceBuilder::registerOperations(Game& game) {
  auto& ops = game.operations();
  ops.add<UpgradePageSwitch>("HayvanSec", &UpgradePageSwitch::showAnimalChoice);
  ops.add<UpgradePageSwitch>("TasSec", &UpgradePageSwitch::showGemStones);
  // No button made above uses GetData or Hayvanlarisirala; registering them lets them be called by
  // name. GetData exists for both the panel and the entry, told apart by their type.
  ops.add<AnimalChoicePanel>("GetData", &AnimalChoicePanel::fillForStation);
  ops.add<AnimalChoicePanel>("Hayvanlarisirala", &AnimalChoicePanel::fillEntries);
  ops.add(AnimalChoicePanel::kTypeName, "PayChange",
          [](platform::Component& c, const auto&) { static_cast<AnimalChoicePanel&>(c).confirm(); });
  ops.add<AnimalChoicePanel>("CloseSure", &AnimalChoicePanel::closeConfirm);
  ops.add<AnimalChoiceEntry>("GetData", &AnimalChoiceEntry::fill);
  ops.add<AnimalChoiceEntry>("SeniSectim", &AnimalChoiceEntry::pick);
}

}  // namespace bc
