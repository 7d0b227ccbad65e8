/*
 * Builds the leaderboard page and the cloud-save page, and registers the scene that applies a
 * cloud restore. Leaderboard and LeaderList share one panel, PlayerNamePrompt sits on the name
 * area inside it, and the pointers set here are how they reach each other and their widgets. The
 * cloud page has a canvas of its own and is opened through LeaderList. Both pages are left hidden.
 */
#include "scenes/LeadersBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "core/NameRules.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/CloudRestore.h"
#include "progression/CloudRestoreScreen.h"
#include "progression/CloudSavePanel.h"
#include "progression/LeaderList.h"
#include "progression/Leaderboard.h"
#include "progression/PlayerNamePrompt.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

// Main text colour and the default of label(); the softer one below is for subtitles and side
// notes.
constexpr std::uint32_t kInk = 0x3a2610ff;
constexpr std::uint32_t kSoftInk = 0x5a4028ff;

// Without a key the text starts empty, for a component that holds the pointer to fill in; with one
// it is translated right here.
platform::Text* label(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, float font,
                      std::uint32_t colour = kInk, const char* key = nullptr) {
  return W::label(g, name, parent, at, size, font, colour, key ? g.lang().Get(key) : "");
}

// The component named by typeName must sit on the object at the target path. The caption is inset
// by 30 and 20, so a 360 x 120 button gets a 330 x 100 text. A null key leaves the button without
// a caption, for callers that add their own and keep its pointer.
platform::Button* button(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                         const std::string& target, const char* typeName, const char* op, const char* key) {
  platform::Button* b = W::button(g, name, parent, at, size, {target, std::string(typeName) + "::" + op, {}});
  if (key) label(g, "Text", &b->gameObject(), {0, 0}, {size.x - 30, size.y - 20}, 46, 0xffffffffu, key);
  return b;
}

// Bound to the parent itself, so the component with the Close operation has to be on that object
// and not higher up.
void closeButton(Game& g, GameObject* parent, Vec2 at, const char* typeName) {
  W::button(g, "Kapat", parent, at, {110, 110}, {parent->path(), std::string(typeName) + "::Close", {}})
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";
}

// Returns the input component, not its object, because the callers store it in their own fields.
platform::InputField* field(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int limit) {
  GameObject* o = W::panel(g, name, parent, at, size);
  // Clear, but it takes the tap that starts typing; the drawer paints the field.
  o->addComponent<platform::Image>()->color = 0x00000000;
  auto* f = o->addComponent<platform::InputField>();
  f->characterLimit = limit;
  return f;
}

// Starts hidden. The box is returned rather than its text, so switching it shows or hides both
// together.
GameObject* notice(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const char* key,
                   std::uint32_t back, std::uint32_t ink) {
  GameObject* n = W::panel(g, name, parent, at, size);
  n->addComponent<platform::Image>()->color = back;
  label(g, "Text", n, {0, 0}, {size.x - 40, size.y - 20}, 36, ink, key);
  n->setActive(false);
  return n;
}

GameObject* buildCloudPage(Game& g) {
  GameObject* canvas = W::canvas(g, "CloudCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = W::panel(g, "CloudSave", canvas, {0, -60}, {1000, 1120});
  // Switched off before the components go on, so they wake when the page is first shown.
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* cloud = panel->addComponent<CloudSavePanel>();
  cloud->animator = panel->addComponent<platform::Animator>();
  const char* type = CloudSavePanel::kTypeName;
  label(g, "Baslik", panel, {0, 470}, {760, 90}, 54, kInk, "CloudSaveLoad");
  label(g, "Altyazi", panel, {0, 385}, {880, 110}, 30, kSoftInk, "infoCloudSubtitle");
  label(g, "IdLabel", panel, {0, 270}, {700, 60}, 36, kInk, "usernametext");
  cloud->idField = field(g, "idarea", panel, {0, 190}, {700, 100}, 32);
  label(g, "PinLabel", panel, {0, 90}, {700, 60}, 36, kInk, "Pincodetext");
  // No cap on the PIN: a fifth character shows the player the entry is wrong
  // (the buttons go off) instead of being swallowed.
  cloud->pinField = field(g, "pinarea", panel, {0, 10}, {320, 100}, 8);
  cloud->saveButton = button(g, "savebtn", panel, {-210, -130}, {360, 120}, panel->path(), type, "Upld", "Savetext");
  cloud->loadButton = button(g, "loadbtn", panel, {210, -130}, {360, 120}, panel->path(), type, "Downld", "Loadtext");
  // The three notices share one spot, so showing one means hiding the other two.
  cloud->savedNotice = notice(g, "Saved", panel, {0, -300}, {860, 120}, "cloudsaved", 0xdff3dcff, 0x2e7d32ff);
  cloud->busyNotice = notice(g, "loading", panel, {0, -300}, {860, 120}, "loadingtext", 0xfff1c4ff, 0x8a5a00ff);
  cloud->errorNotice = notice(g, "wrong", panel, {0, -300}, {860, 120}, "BirHataOldu", 0xfbe0dcff, 0xb3261eff);
  closeButton(g, panel, {430, 470}, type);
  return panel;
}

}  // namespace

GameObject* LeadersBuilder::build(Game& g) {
  // A second call returns the page already there instead of adding another canvas. This relies on
  // kPanel being the path of the panel built below.
  if (GameObject* built = g.findPath(kPanel)) return built;
  LeaderList::registerTemplate(g);
  GameObject* canvas = W::canvas(g, "LeadersCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  // Clear of the top bar and of the page buttons along the bottom.
  GameObject* panel = W::panel(g, "Leaders", canvas, {0, -60}, {1000, 1380});
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* board = panel->addComponent<Leaderboard>();
  auto* list = panel->addComponent<LeaderList>();
  board->list = list;
  list->animator = panel->addComponent<platform::Animator>();
  const char* listType = LeaderList::kTypeName;
  // The title and subtitle stay empty here; the list holds the pointers.
  list->titleLabel = label(g, "Baslik", panel, {0, 625}, {760, 90}, 56);
  list->subtitleLabel = label(g, "Altyazi", panel, {0, 550}, {900, 60}, 32, kSoftInk);
  closeButton(g, panel, {430, 625}, listType);

  // The list, with the player's own line under it.
  GameObject* area = W::panel(g, "LeaderArea", panel, {0, -20}, {940, 1060});
  board->leaderArea = area;
  GameObject* view = W::panel(g, "Liste", area, {0, 90}, {900, 860});
  view->addComponent<platform::Image>()->color = 0x00000018;
  auto* scroll = view->addComponent<platform::ScrollRect>();
  GameObject* rows = g.createObject("Satirlar", view);
  auto* rowsRect = rows->addComponent<platform::RectTransform>();
  // Stretched over the width of the view and hung from its top edge. With the pivot at the top,
  // added height extends downwards, and a zero sizeDelta means full width and no height yet.
  rowsRect->anchorMin = {0, 1};
  rowsRect->anchorMax = {1, 1};
  rowsRect->pivot = {0.5f, 1};
  rowsRect->sizeDelta = {0, 0};
  // The scroll view and the list share this object: one moves it, the other holds it as the
  // container of its rows.
  scroll->content = rows;
  list->rowContainer = rows;
  // Left active, unlike the no-connection notice after it, which starts hidden.
  list->loadingText = &label(g, "Yukleniyor", view, {0, 0}, {600, 80}, 40, kSoftInk, "loadingtext")->gameObject();
  board->noConnection = notice(g, "NoConnection", view, {0, 0}, {820, 160}, "noconnection", 0xfbe0dcff, 0xb3261eff);
  // A child of the area and not of the scrolling view, so the player's own line stays put while
  // the rows move.
  GameObject* mine = W::panel(g, "Ben", area, {0, -420}, {900, 100});
  mine->addComponent<platform::Image>()->color = 0xfff1c4ff;
  list->myName = label(g, "Isim", mine, {-200, 0}, {460, 80}, 40);
  list->myName->align = platform::Text::Align::Left;
  list->myReputation = label(g, "Itibar", mine, {250, 0}, {340, 80}, 40, 0x2e7d32ff);
  list->myReputation->align = platform::Text::Align::Right;

  // The name prompt, in the list's place until the player has a name.
  GameObject* nameArea = W::panel(g, "NameArea", panel, {0, 40}, {900, 700});
  // The two areas overlap and neither is hidden here; the board holds both so that it can switch
  // between them.
  board->nameArea = nameArea;
  auto* prompt = nameArea->addComponent<PlayerNamePrompt>();
  prompt->prompt = nameArea;
  prompt->leaderboard = board;
  // This label, like two more below, stands in the name area but belongs to LeaderList, not to the
  // prompt.
  list->nameLabel = label(g, "Soru", nameArea, {0, 220}, {860, 80}, 44);
  // The limit comes from NameRules, so the field cannot drift from the length the rules allow.
  prompt->field = field(g, "Isim", nameArea, {0, 100}, {700, 110}, static_cast<int>(NameRules::kPlayerNameMaxChars));
  prompt->hint = label(g, "Uyari", nameArea, {0, 10}, {860, 60}, 30, 0xb3261eff);
  // Made without a caption because the list needs the pointer to that text, which is added next as
  // doneLabel.
  prompt->confirm = button(g, "Tamam", nameArea, {0, -110}, {420, 120}, nameArea->path(), PlayerNamePrompt::kTypeName,
                           "SaveName", nullptr);
  list->doneLabel = label(g, "Text", &prompt->confirm->gameObject(), {0, 0}, {390, 100}, 46, 0xffffffffu);
  list->cannotChangeLabel = label(g, "Not", nameArea, {0, -230}, {860, 60}, 30, kSoftInk);

  // The way to the cloud-save page, named or not.
  list->cloudPage = buildCloudPage(g);
  // Placed on the panel and not in either area, so it stays when they are switched.
  button(g, "Bulut", panel, {0, -610}, {600, 110}, panel->path(), listType, "OpenCloud", "CloudSaveLoad");
  return panel;
}

// Covers the three types that buttons above are bound to; none of them is bound to Leaderboard.
void LeadersBuilder::registerOperations(platform::OperationRegistry& ops) {
  LeaderList::registerOperations(ops);
  PlayerNamePrompt::registerOperations(ops);
  CloudSavePanel::registerOperations(ops);
}

// Only stores the builder under the scene's name; its body runs when that scene is opened. It
// captures nothing and takes the game from its argument.
void LeadersBuilder::registerScenes(Game& game) {
  game.scenes().add(CloudRestore::kScene, [](platform::Engine& e) {
    // The cast is unchecked and holds because the scene is added to a Game's own scenes.
    Game& g = static_cast<Game&>(e);
    // The farm is gone by now: nothing of it can save into the new file.
    g.shared<CloudRestore>().apply(g);
    GameObject* canvas = W::canvas(g, "CloudRestoreCanvas");
    label(g, "Text", canvas, {0, 0}, {900, 100}, 48, 0xffffffffu, "loadingtext");
    canvas->addComponent<CloudRestoreScreen>();
  });
}

}  // namespace bc
