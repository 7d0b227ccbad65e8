/*
 * Assembles the task page as a hidden sheet on a canvas of its own: a header, a card for the
 * current task and rows for past ones. The builder leaves the labels empty and stores pointers to
 * the widgets in the TaskChainPanel on the sheet. The buttons hold only a path and an operation
 * name, so registerOperations must have run before a press can reach the panel. Last, the sheet
 * becomes the Quests page of the page button layer, and that button gets a check mark with its
 * checker. Without the layer the panel is still returned, with no page, mark or checker set.
 */
#include "scenes/TaskChainBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/TaskChainChecker.h"
#include "progression/TaskChainPanel.h"
#include "scenes/SceneWidgets.h"
#include "ui/PageButtonLayer.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;
using A = platform::Text::Align;

namespace {

// Colours are packed red, green, blue, alpha from the high byte down, so the trailing ff means
// opaque.
constexpr std::uint32_t kInk = 0x3a2610ff;
constexpr std::uint32_t kSoftInk = 0x6a5038ff;

// The text starts empty because its content belongs to the panel component, which keeps the
// returned pointer.
platform::Text* label(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                      float font, std::uint32_t colour, A align = A::Center) {
  platform::Text* t = W::text(e, name, parent, at, size, "");
  t->fontSize = font;
  t->color = colour;
  t->align = align;
  return t;
}

// The binding holds strings, not pointers: the object's path, and the type name joined to the
// operation by "::". Both must match the scene and the registered names exactly.
platform::OperationBinding call(const std::string& panel, const char* op) {
  return {panel, std::string(TaskChainPanel::kTypeName) + "::" + op, {}};
}

void buildCurrentTask(Game& game, TaskChainPanel* p, GameObject* sheet) {
  GameObject* card = W::panel(game, "Gorev", sheet, {0, 200}, {940, 560});
  card->addComponent<platform::Image>()->sprite = "ui/row";
  GameObject* icons = W::panel(game, "Ikonlar", card, {-340, 150}, {180, 180});
  // Kinds count from 1 but the icon slots from 0, so kind 3 lands in icons[2]. The icons share one
  // spot and start hidden, so that a single one can be shown for the current kind.
  for (std::int32_t k = 1; k <= TaskChain::kKinds; ++k) {
    GameObject* icon = W::panel(game, "Ikon" + std::to_string(k), icons, {0, 0}, {170, 170});
    icon->addComponent<platform::Image>()->sprite = TaskChain::kind(k).icon;
    icon->setActive(false);
    p->icons[static_cast<std::size_t>(k - 1)] = icon;
  }
  p->missionTitle = label(game, "Baslik", card, {90, 190}, {640, 70}, 48, kInk, A::Left);
  p->missionSubtitle = label(game, "Altyazi", card, {90, 110}, {640, 90}, 30, kSoftInk, A::Left);
  GameObject* bar = W::panel(game, "Ilerleme", card, {0, -10}, {820, 50});
  p->progress = bar->addComponent<platform::Slider>();
  // The slider serves as a progress bar; left interactable, the player could drag it.
  p->progress->interactable = false;
  p->progressText = label(game, "IlerlemeYazi", card, {0, -70}, {820, 56}, 38, kInk);
  p->crystalText = label(game, "Odul", card, {-240, -190}, {300, 80}, 52, 0x1f6fb2ff);
  GameObject* collect = W::panel(game, "Topla", card, {200, -190}, {380, 130});
  collect->addComponent<platform::Image>()->sprite = "ui/button";
  p->collectButton = collect->addComponent<platform::Button>();
  // The path is read here, with the sheet already under its canvas. Renaming or moving the sheet
  // later would leave this click aimed at the old path.
  p->collectButton->onClick.push_back(call(sheet->path(), "Collectit"));
  p->collectLabel = label(game, "Yazi", collect, {0, 0}, {340, 110}, 46, 0xffffffffu);
  // The lock greys the button over while the task is not done.
  GameObject* lock = W::panel(game, "Kilit", card, {200, -190}, {380, 130});
  // Alpha 0x90 is 144 of 255, a little over half, so the button still shows through the shade.
  lock->addComponent<platform::Image>()->color = 0x40302090;
  p->lock = lock;
}

void buildHistory(Game& game, TaskChainPanel* p, GameObject* sheet) {
  GameObject* list = W::panel(game, "Gecmis", sheet, {0, -370}, {940, 560});
  for (std::size_t i = 0; i < TaskChainPanel::kHistory; ++i) {
    // Rows are 128 high and 140 apart, which leaves a gap of 12: the first four sit at 210, 70,
    // -70 and -210.
    const float y = 210 - static_cast<float>(i) * 140;
    GameObject* row = W::panel(game, "Satir" + std::to_string(i + 1), list, {0, y}, {940, 128});
    row->addComponent<platform::Image>()->sprite = "ui/row";
    GameObject* done = W::panel(game, "Tamam", row, {-410, 0}, {80, 80});
    done->addComponent<platform::Image>()->sprite = "ui/check";
    auto& r = p->historyRows[i];
    r.row = row;
    r.title = label(game, "Baslik", row, {40, 28}, {780, 50}, 34, kInk, A::Left);
    r.subtitle = label(game, "Altyazi", row, {40, -28}, {780, 50}, 26, kSoftInk, A::Left);
    row->setActive(false);
  }
}

}  // namespace

std::int32_t TaskChainBuilder::parkingReach(const nlohmann::json& farm) {
  // A layout without "parking" gives 0, and a missing "blocks" or "spaces" list counts as empty.
  // Two blocks with 4 and 6 spaces give 10.
  std::int32_t places = 0;
  if (!farm.contains("parking")) return 0;
  for (const auto& block : farm["parking"].value("blocks", nlohmann::json::array()))
    places += static_cast<std::int32_t>(block.value("spaces", nlohmann::json::array()).size());
  return places;
}

TaskChainPanel* TaskChainBuilder::build(Game& game, const nlohmann::json& farm) {
  GameObject* canvas = W::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  // Between the top bar and the page buttons, as the other pages.
  GameObject* sheet = W::panel(game, "GorevUi", canvas, {0, -80}, {1000, 1420});
  sheet->setActive(false);  // hidden before anything is attached, so it wakes when first shown
  sheet->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* p = sheet->addComponent<TaskChainPanel>();
  p->animator = sheet->addComponent<platform::Animator>();
  p->parkingReach = parkingReach(farm);
  p->headerTitle = label(game, "Baslik", sheet, {0, 630}, {760, 90}, 56, kInk);
  p->headerSubtitle = label(game, "Altyazi", sheet, {0, 550}, {900, 70}, 28, kSoftInk);
  p->completedText = label(game, "Tamamlanan", sheet, {0, 490}, {900, 56}, 34, kInk);
  W::button(game, "Kapat", sheet, {430, 630}, {110, 110}, call(sheet->path(), "Closeit"))
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";
  buildCurrentTask(game, p, sheet);
  buildHistory(game, p, sheet);

  // The layer belongs to the main screen, which therefore has to be built first.
  GameObject* pages = game.findPath(PageButtonLayer::kObjectName);
  auto* layer = pages ? pages->getComponent<PageButtonLayer>() : nullptr;
  if (!layer) return p;
  layer->setPage(PageButtonLayer::Page::Quests, sheet);
  if (GameObject* button = game.findPath(layer->buttons[static_cast<std::size_t>(PageButtonLayer::Page::Quests)])) {
    GameObject* mark = W::panel(game, "Tamam", button, {44, 44}, {56, 56});
    mark->addComponent<platform::Image>()->sprite = "ui/check";
    mark->setActive(false);
    p->checkMark = mark;
    // The checker sits on the pages object and not on the sheet, because the sheet starts inactive
    // and the mark has to be kept up while it is closed.
    auto* checker = pages->addComponent<TaskChainChecker>();
    checker->panel = p;
    checker->checkMark = mark;
  }
  return p;
}

void TaskChainBuilder::registerOperations(Game& game) { TaskChainPanel::registerOperations(game.operations()); }

}  // namespace bc
