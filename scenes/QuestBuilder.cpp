/*
 * Places the quest giver in the farm from the farm's JSON and builds the daily quests panel that
 * belongs to it. The giver carries the DailyQuests component, the panel carries DailyQuestsPanel,
 * and build links the two in both directions. Most of the work in buildPanel is creating widgets
 * and storing pointers to them in the panel component, which leaves many texts empty and several
 * parts hidden at first. The buttons reach the panel by path and operation name, so
 * registerOperations is needed for their taps to work.
 */
#include "scenes/QuestBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "progression/DailyQuests.h"
#include "progression/DailyQuestsPanel.h"
#include "progression/GrandChest.h"
#include "scenes/SceneObjects.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using W = SceneWidgets;

namespace {

// Colours carry their alpha in the last byte; ff is fully opaque.
constexpr std::uint32_t kInk = 0x3a2610ff;
constexpr std::uint32_t kSoftInk = 0x5a4028ff;
constexpr std::uint32_t kGold = 0x8a5a00ff;

platform::Text* label(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, float font,
                      std::uint32_t colour) {
  platform::Text* t = W::text(g, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  return t;
}

GameObject* image(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const char* sprite) {
  GameObject* o = W::panel(g, name, parent, at, size);
  o->addComponent<platform::Image>()->sprite = sprite;
  return o;
}

// The target is the fixed path kPanel, not a live object, so the canvas and panel names used in
// buildPanel must keep matching that constant. Arguments travel as text.
platform::OperationBinding call(const char* op, std::vector<std::string> args = {}) {
  return {QuestBuilder::kPanel, std::string(DailyQuestsPanel::kTypeName) + "::" + op, std::move(args)};
}

// Builds one quest's card at height y and returns pointers to its changeable parts. The quest
// number counts from 1 and is used in the object name, in the choice of icon and as the button's
// argument.
DailyQuestsPanel::Row makeRow(Game& g, GameObject* panel, int quest, float y) {
  DailyQuestsPanel::Row row;
  GameObject* card = image(g, "Gorev" + std::to_string(quest), panel, {0, y}, {920, 170}, "ui/row");
  // Quests up to kAnimalQuests keep a pointer to their icon, because the sprite given here is only
  // a folder prefix and still needs a picture's name. Later quests show a fixed cash picture, and
  // row.icon stays at its default.
  if (quest <= DailyQuests::kAnimalQuests)
    row.icon = image(g, "Ikon", card, {-370, 0}, {130, 130}, "Animalicons/")->getComponent<platform::Image>();
  else
    image(g, "Ikon", card, {-370, 0}, {120, 120}, "ui/cash");
  row.title = label(g, "Isim", card, {-70, 35}, {440, 60}, 38, kInk);
  row.title->align = platform::Text::Align::Left;
  row.progress = label(g, "Ilerleme", card, {-70, -35}, {440, 56}, 40, kSoftInk);
  row.progress->align = platform::Text::Align::Left;
  row.check = image(g, "Tik", card, {210, 0}, {90, 90}, "ui/check");
  // The button sends the quest number, not the row index: the row at index 2 sends "3".
  row.reward = W::button(g, "Odul", card, {355, 0}, {170, 110}, call("GetMiniReward", {std::to_string(quest)}));
  label(g, "Miktar", &row.reward->gameObject(), {0, 0}, {160, 100}, 40, 0xffffffffu)->text =
      "+" + std::to_string(DailyQuests::kSmallReward) + " <sprite=1>";
  // A new row shows neither the check nor the reward button; both pointers are in the row so that
  // either can be switched on.
  row.check->setActive(false);
  row.reward->gameObject().setActive(false);
  return row;
}

// Needs the DailyQuests component to exist already, since the panel keeps the pointer. Returns the
// panel, not its canvas; it is the panel that is switched on and off.
GameObject* buildPanel(Game& g, DailyQuests* quests) {
  GameObject* canvas = W::canvas(g, "GunlukGorevCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  // Below the top bar and its info lines, clear of the page buttons along the bottom.
  GameObject* panel = W::panel(g, "GunlukGorevUi", canvas, {0, -40}, {1000, 1440});
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ui = panel->addComponent<DailyQuestsPanel>();
  ui->quests = quests;
  ui->animator = panel->addComponent<platform::Animator>();
  ui->title = label(g, "Baslik", panel, {0, 650}, {760, 90}, 56, kInk);
  ui->subtitle = label(g, "Altyazi", panel, {0, 575}, {900, 70}, 30, kSoftInk);
  // Rows are 170 high and 182 apart, which leaves a gap of 12. Quest 1 sits at 425 and quest 5 at
  // 425 - 728 = -303, so the last card ends at -388, just above the chest strip's top edge at
  // -390. A further or taller row would run into the chest.
  for (int q = 1; q <= DailyQuests::kQuestCount; ++q)
    ui->rows[static_cast<std::size_t>(q - 1)] = makeRow(g, panel, q, 425.0f - 182.0f * static_cast<float>(q - 1));

  GameObject* chest = W::panel(g, "Sandik", panel, {0, -500}, {920, 220});
  ui->chestDisplay = chest;
  ui->chestButton = W::button(g, "Ac", chest, {-300, 0}, {220, 200}, call("GetbuyukOdulTopla"));
  ui->chestButton->gameObject().getComponent<platform::Image>()->sprite = "ui/box";
  ui->chestAnimator = ui->chestButton->gameObject().addComponent<platform::Animator>();
  ui->missionText = label(g, "Gorev", chest, {130, 45}, {600, 90}, 34, kInk);
  GameObject* heads = W::panel(g, "Kafalar", chest, {40, -45}, {520, 60});
  // Nine heads, 48 wide and 55 apart, run from -220 to 220 and so stay centred in their row. All
  // start hidden, and ui->headsRow gives access to them through their parent.
  for (int i = 0; i < 9; ++i)
    image(g, "Kafa" + std::to_string(i + 1), heads, {-220.0f + 55.0f * static_cast<float>(i), 0}, {48, 48},
          "ui/question")
        ->setActive(false);
  ui->headsRow = heads;
  // What a chest adds besides its crystals and money: a bonus for the first
  // nine, 100 crystals more from the tenth.
  GameObject* late = W::panel(g, "Sayac", chest, {390, -45}, {160, 60});
  label(g, "Bonuslu", late, {0, 0}, {160, 60}, 36, kGold)->text = "+3%";
  label(g, "Bonussuz", late, {0, 0}, {160, 60}, 36, kGold)->text = "+" + std::to_string(GrandChest::kLateCrystals) + " <sprite=1>";
  // Both labels lie on the same spot, so just one of them may be active at a time; the percentage
  // is the one shown first.
  late->findChild("Bonussuz")->setActive(false);
  ui->lateDisplay = late;

  GameObject* done = W::panel(g, "Tamam", panel, {0, -500}, {920, 220});
  image(g, "Tik", done, {-300, 0}, {150, 150}, "ui/check");
  ui->allDoneText = label(g, "Yazi", done, {130, 0}, {600, 100}, 44, kGold);
  // This strip has the same place and size as the chest strip, so it starts hidden and should not
  // be shown together with it.
  done->setActive(false);
  ui->allDoneCheck = done;

  ui->countdown = label(g, "Sayim", panel, {0, -660}, {900, 60}, 34, kInk);
  W::button(g, "Kapat", panel, {430, 650}, {110, 110}, call("Closeit"))
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";

  // The reward display covers the quest rows while it shows what the chest
  // paid, so none of their buttons shows through.
  GameObject* reward = image(g, "OdulGoster", panel, {0, 60}, {940, 920}, "ui/panel");
  ui->rewardTitle = label(g, "Baslik", reward, {0, 230}, {760, 90}, 56, kInk);
  ui->rewardText = label(g, "Miktar", reward, {0, 80}, {780, 90}, 52, 0x2e7d32ff);
  ui->bonusText = label(g, "Bonus", reward, {0, -40}, {780, 80}, 44, kGold);
  W::button(g, "Tamam", reward, {0, -220}, {320, 120}, call("CloseShowOdul"));
  // The name Tamam is looked up under the reward display, because the panel has another child of
  // that name, the all-done strip. The button must be created before this line, or there is no
  // parent for the label.
  ui->rewardButtonText = label(g, "Yazi", reward->findChild("Tamam"), {0, 0}, {300, 110}, 44, 0xffffffffu);
  // The display reaches from 520 down to -400 and the rows from 510 to -388, so it hides all five;
  // if the rows move or grow, its size has to follow.
  reward->setActive(false);
  ui->rewardDisplay = reward;
  return panel;
}

}  // namespace

// The farm needs either a questGiver object with a position or a bare position under
// reserved.questGiver; if neither is there, at() throws.
void QuestBuilder::build(Game& g, const nlohmann::json& farm, GameObject* root) {
  // The bare position is wrapped in an object, so both forms are read the same way below: [1, 0,
  // 2] becomes {"position": [1, 0, 2]}. The result is a local copy, and p refers into it.
  const nlohmann::json spot = farm.contains("questGiver") ? farm["questGiver"]
                                                          : nlohmann::json{{"position", farm.at("reserved").at("questGiver")}};
  const auto& p = spot.at("position");
  // A given size must hold three numbers, in the order x, y, z. Without one the giver is 5 wide, 4
  // high and 4 deep.
  const Vec3 size = spot.contains("size") ? Vec3{spot["size"][0].get<float>(), spot["size"][1].get<float>(),
                                                 spot["size"][2].get<float>()}
                                          : Vec3{5, 4, 4};
  GameObject* giver = SceneObjects::child(g, "GunlukGorev", root);
  giver->setPosition({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
  SceneObjects::look(giver, Visual::Shape::Building, size)->label = g.lang().Get("gunlukgorevtitle");
  auto* box = giver->addComponent<platform::BoxCollider>();
  box->size = size;
  // Raised by half its height so that the box stands on the giver's origin: with height 4 the
  // centre is at 2 and the box spans 0 to 4.
  box->center = {0, size.y / 2, 0};
  // The marker floats 2.5 above the top of the building, at 6.5 for the default height, and moves
  // with the giver because the offset is local.
  GameObject* notice = SceneObjects::child(g, "Bildirim", giver, {0, size.y + 2.5f, 0});
  SceneObjects::look(notice, Visual::Shape::Effect, {1.5f, 1.5f, 1.5f});
  notice->setActive(false);
  // The component comes before the panel because buildPanel stores a pointer to it; the panel and
  // its component are then stored back here.
  auto* quests = giver->addComponent<DailyQuests>();
  quests->notice = notice;
  quests->panel = buildPanel(g, quests);
  quests->panelUi = quests->panel->getComponent<DailyQuestsPanel>();
}

void QuestBuilder::registerOperations(Game& g) { DailyQuestsPanel::registerOperations(g.operations()); }

}  // namespace bc
