/*
 * Assembles the settings page and two separate canvases, one for the quit dialog and one for the
 * farm-name prompt. Widgets are made in code, and pointers to the ones that change at run time are
 * stored in the owning component. Buttons hold no callbacks: each carries a binding made of an
 * object path, a type name and an operation name, so the operations must be registered under the
 * same names. The main screen has to exist first if a tap on the farm's name is to open the
 * prompt.
 */
#include "scenes/SettingsBuilder.h"

#include <array>
#include <string>

#include "platform/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "core/NameRules.h"
#include "platform/ui/InputField.h"
#include "scenes/MainScreen.h"
#include "ui/FarmNamePrompt.h"
#include "ui/QuitDialog.h"
#include "ui/TopCanvas.h"
#include "ui/SettingsMenu.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

// Colours are packed as red, green, blue and opacity, with opacity in the lowest byte.
constexpr std::uint32_t kInk = 0x3a2610ff;
// A lit lamp on the green button when on, a dark one when off.
constexpr std::uint32_t kOn = 0xffee58ffu;
constexpr std::uint32_t kOff = 0x37474fffu;

// Shared context for the widgets of the settings panel. The menu must already be attached, because
// labels are entered in its list as they are made.
struct Builder {
  Game& game;
  GameObject* panel;
  SettingsMenu* menu;

  // Addresses the panel by path, so the panel must keep its name and parent after the buttons are
  // made. The empty braces mean the operation gets no arguments.
  platform::OperationBinding call(const char* op) const {
    return {panel->path(), std::string(SettingsMenu::kTypeName) + "::" + op, {}};
  }
  platform::Text* label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float font,
                        const char* key = nullptr, std::uint32_t colour = kInk) {
    platform::Text* t = W::label(game, name, parent, at, size, font, colour);
    // Only the pairing of text and key is recorded here; the text itself stays empty. A label made
    // without a key is not in the list, so its content has to be written directly.
    if (key) menu->texts.emplace_back(t, key);
    return t;
  }
  platform::Button* button(GameObject* parent, const char* name, Vec2 at, Vec2 size, const char* op,
                           const char* key = nullptr, const char* caption = nullptr) {
    platform::Button* b = W::button(game, name, parent, at, size, call(op));
    if (key || caption) {
      // The label is inset from the button's edges: a 215 x 90 button gets a 195 x 74 label. With
      // neither key nor caption there is no label at all, which suits buttons that show a picture.
      platform::Text* t = label(&b->gameObject(), "Label", {0, 0}, {size.x - 20, size.y - 16}, 34, key, 0xffffffffu);
      if (caption) t->text = caption;
    }
    return b;
  }
  // A switch: its button carries the name and a lamp that is green when on.
  SettingsMenu::Switch toggle(GameObject* parent, const char* name, Vec2 at, const char* op, const char* key) {
    // No key is passed on, because the standard centred label would run under the lamp. The label
    // made next is shifted right instead: it spans -64.5 to 100.5, while the lamp spans -99 to
    // -69.
    platform::Button* b = button(parent, name, at, {215, 90}, op);
    label(&b->gameObject(), "Label", {18, 0}, {165, 80}, 26, key, 0xffffffffu);
    SettingsMenu::Switch s;
    // Both lamps share one spot and neither is hidden here; the returned Switch hands the pair to
    // the menu.
    s.on = W::panel(game, "On", &b->gameObject(), {-84, 0}, {30, 30});
    s.on->addComponent<platform::Image>()->color = kOn;
    s.off = W::panel(game, "Off", &b->gameObject(), {-84, 0}, {30, 30});
    s.off->addComponent<platform::Image>()->color = kOff;
    return s;
  }
  // A page shown over the menu with a title, a text and a close button.
  GameObject* infoPage(const char* name, const char* titleKey, const char* textKey, const char* closeOp,
                       Vec2 size = {660, 700}) {
    // Being a child of the panel, the page disappears with it. At the default 660 x 700 the title
    // sits at y = 280 and the text covers y from -260 to 220, just below the title's lower edge at
    // 240.
    GameObject* page = W::panel(game, name, panel, {0, 0}, size);
    page->addComponent<platform::Image>()->sprite = "ui/panel";
    label(page, "Baslik", {0, size.y / 2 - 70}, {size.x - 200, 80}, 48, titleKey);
    label(page, "Metin", {0, -20}, {size.x - 80, size.y - 220}, 32, textKey);
    button(page, "Kapat", {size.x / 2 - 70, size.y / 2 - 70}, {100, 100}, closeOp)
        ->gameObject()
        .getComponent<platform::Image>()
        ->sprite = "ui/close";
    page->setActive(false);
    return page;
  }
};

struct Language {
  const char* op;
  const char* flag;
  const char* name;
};
// One row feeds both the small icon on the language button and the entry in the chooser, and its
// op doubles as the entry's object name. The row number is also the index into the menu's
// languageIcons, so reordering rows changes which icon each index means.
constexpr std::array<Language, 6> kLanguages = {{{"LangEn", "flags/en", "English"},
                                                 {"LangSp", "flags/sp", "Español"},
                                                 {"LangRu", "flags/ru", "Русский"},
                                                 {"LangFr", "flags/fr", "Français"},
                                                 {"LangTr", "flags/tr", "Türkçe"},
                                                 {"LangGr", "flags/gr", "Deutsch"}}};

// The back key's dialog, on a canvas of its own above every panel.
void buildQuitDialog(Game& game) {
  GameObject* canvas = W::canvas(game, "QuitCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 30;
  // The component lives on the canvas, not on the dialog, so it stays active while the dialog is
  // hidden. The button bindings use the canvas path for the same reason.
  auto* quit = canvas->addComponent<QuitDialog>();
  GameObject* dialog = W::panel(game, "QuitDialog", canvas, {0, 0}, {680, 520});
  dialog->addComponent<platform::Image>()->sprite = "ui/panel";
  auto bind = [&](const char* op) {
    return platform::OperationBinding{canvas->path(), std::string(QuitDialog::kTypeName) + "::" + op, {}};
  };
  quit->dialog = dialog;
  quit->title = W::text(game, "Baslik", dialog, {0, 170}, {600, 80}, "");
  // The texts start empty; the component receives pointers to them and only their style is fixed
  // here.
  quit->title->fontSize = 56;
  quit->title->color = kInk;
  quit->subtitle = W::text(game, "Altyazi", dialog, {0, 50}, {620, 110}, "");
  quit->subtitle->fontSize = 36;
  quit->subtitle->color = kInk;
  platform::Button* yes = W::button(game, "YES", dialog, {-160, -150}, {280, 120}, bind("YES"));
  quit->yesLabel = W::text(game, "Label", &yes->gameObject(), {0, 0}, {260, 100}, "");
  platform::Button* no = W::button(game, "NO", dialog, {160, -150}, {280, 120}, bind("NO"));
  quit->noLabel = W::text(game, "Label", &no->gameObject(), {0, 0}, {260, 100}, "");
  dialog->setActive(false);
}

// The farm-name prompt, opened by a tap on the farm's name in the top bar.
void buildFarmNamePrompt(Game& game) {
  GameObject* canvas = W::canvas(game, "NameCanvas");
  // Above the settings canvas at 10 and below the quit dialog at 30.
  canvas->getComponent<platform::Canvas>()->sortOrder = 12;
  auto* chooser = canvas->addComponent<FarmNamePrompt>();
  auto bind = [&](const char* op) {
    return platform::OperationBinding{canvas->path(), std::string(FarmNamePrompt::kTypeName) + "::" + op, {}};
  };
  GameObject* prompt = W::panel(game, "FirstNameChooser", canvas, {0, 100}, {680, 560});
  prompt->addComponent<platform::Image>()->sprite = "ui/panel";
  chooser->prompt = prompt;
  chooser->title = W::text(game, "Baslik", prompt, {0, 200}, {600, 80}, "");
  chooser->title->fontSize = 50;
  chooser->title->color = kInk;
  chooser->subtitle = W::text(game, "Altyazi", prompt, {0, 115}, {620, 80}, "");
  chooser->subtitle->fontSize = 30;
  chooser->subtitle->color = kInk;
  GameObject* fieldObj = W::panel(game, "Alan", prompt, {0, 0}, {560, 100});
  fieldObj->addComponent<platform::Image>()->color = 0xffffffffu;
  chooser->field = fieldObj->addComponent<platform::InputField>();
  // Taken from the naming rules so that the field and the rules share one limit.
  chooser->field->characterLimit = static_cast<int>(NameRules::kFarmNameMaxChars);
  platform::Text* shown = W::text(game, "Metin", fieldObj, {0, 0}, {540, 90}, "");
  shown->fontSize = 44;
  shown->color = kInk;
  // The field draws no text of its own here, so each change is copied into a separate text object.
  // The pointer is captured by value because the listener outlives this function; the text is a
  // child of the field's object, so the two should be removed together.
  chooser->field->changeListeners.push_back([shown](const std::string& t) { shown->text = t; });
  chooser->doneButton = W::button(game, "Tamam", prompt, {0, -170}, {320, 120}, bind("Done"));
  chooser->doneLabel = W::text(game, "Label", &chooser->doneButton->gameObject(), {0, 0}, {300, 100}, "");
  prompt->setActive(false);

  // Without the top bar the prompt is still built, but nothing made here opens it. Without a
  // TopCanvas the tap still works and entranceText keeps its default.
  if (GameObject* entrance = game.findPath(std::string(MainScreen::kCanvas) + "/TopBar/Entrance")) {
    if (auto* top = game.findObjectOfType<TopCanvas>()) chooser->entranceText = top->entranceText;
    // Clear, but it takes the tap.
    entrance->addComponent<platform::Image>()->color = 0xffffff00u;
    entrance->addComponent<platform::Button>()->onClick.push_back(bind("NamesOpen"));
  }
}

}  // namespace

GameObject* SettingsBuilder::build(Game& game) {
  // A second call returns the existing panel, which avoids duplicate canvases and a second tap
  // binding on the farm's name.
  if (GameObject* built = game.findPath(kPanel)) return built;
  GameObject* canvas = W::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  // 700 x 1180, so it stays whole on the screen at the widget size of 1.5
  // (a 720 x 1280 canvas on a portrait window).
  GameObject* panel = W::panel(game, "MenuGeneralSettings", canvas, {0, -20}, {700, 1180});
  // Hidden before the menu is attached, so its fields are filled while the panel is inactive.
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* menu = panel->addComponent<SettingsMenu>();
  menu->animator = panel->addComponent<platform::Animator>();
  Builder b{game, panel, menu};

  b.label(panel, "Baslik", {0, 535}, {480, 90}, 56, "Ayarlar");
  b.label(panel, "Altyazi", {0, 470}, {640, 50}, 28, "Subtitleayarlar", 0x5a4028ff);
  b.button(panel, "Kapat", {285, 535}, {100, 100}, "Closeit")->gameObject().getComponent<platform::Image>()->sprite =
      "ui/close";

  b.label(panel, "SesBaslik", {0, 410}, {640, 56}, 34, "MusicandSoundEffecT");
  // Three columns at -230, 0 and 230, each 215 wide, leave 15 between neighbours and 12.5 to the
  // panel's sides.
  menu->music = b.toggle(panel, "Muzik", {-230, 345}, "Musica", "muzik");
  menu->effects = b.toggle(panel, "Efekt", {0, 345}, "Effecto", "efektler");
  menu->notifications = b.toggle(panel, "Bildirim", {230, 345}, "NotifKapa", "NotificationText");

  b.label(panel, "GrafikBaslik", {0, 270}, {640, 56}, 34, "GraphicQuality");
  // Each row holds the object name, the operation and the text key. Row order fixes both the
  // column and the index in presetButtons, so low is 0 and high is 2.
  const char* presets[3][3] = {{"Low", "LowRes", "low"}, {"Mid", "MidRes", "mid"}, {"High", "HighRes", "high"}};
  for (int i = 0; i < 3; ++i) {
    platform::Button* p =
        b.button(panel, presets[i][0], {-230.0f + 230.0f * static_cast<float>(i), 205}, {215, 90}, presets[i][1],
                 presets[i][2]);
    // The menu keeps the button's image rather than the button.
    menu->presetButtons[static_cast<std::size_t>(i)] = p->gameObject().getComponent<platform::Image>();
  }
  // Made without a key: the value shown changes at run time, so the menu gets the text itself. The
  // interface scale text below is handled alike.
  menu->renderScaleText = b.label(panel, "Cozunurluk", {0, 135}, {640, 56}, 34);
  GameObject* slider = W::panel(game, "RenderScale", panel, {0, 75}, {420, 50});
  menu->renderScaleSlider = slider->addComponent<platform::Slider>();
  menu->renderScaleSlider->minValue = 0.5f;
  menu->renderScaleSlider->maxValue = 1.0f;
  b.button(panel, "CozunurlukAzalt", {-285, 75}, {90, 80}, "CozunurlukAzalt", nullptr, "-");
  b.button(panel, "CozunurlukArtir", {285, 75}, {90, 80}, "CozunurlukArtir", nullptr, "+");

  b.label(panel, "ArayuzBaslik", {0, 10}, {640, 56}, 34, "arayuzolcegi");
  b.button(panel, "ArayuzKucult", {-180, -50}, {110, 80}, "ArayuzKucult", nullptr, "-");
  menu->uiScaleText = b.label(panel, "ArayuzOlcegi", {0, -50}, {240, 80}, 44);
  b.button(panel, "ArayuzBuyut", {180, -50}, {110, 80}, "ArayuzBuyut", nullptr, "+");
  menu->motion = b.toggle(panel, "Hareket", {-115, -145}, "HareketAzalt", "hareket");
  menu->ads = b.toggle(panel, "Teklifler", {115, -145}, "ReklamKapa", "teklifler");

  b.label(panel, "DilBaslik", {-110, -245}, {400, 56}, 34, "LanguageSupport");
  platform::Button* langButton = b.button(panel, "Dil", {220, -245}, {180, 90}, "LangOpen");
  // All flags are stacked on the button and start hidden, so one can be shown by its index. Names
  // count from 1 while indices count from 0.
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    GameObject* icon = W::panel(game, std::string("Bayrak") + std::to_string(i + 1), &langButton->gameObject(),
                                {0, 0}, {140, 80});
    icon->addComponent<platform::Image>()->sprite = kLanguages[i].flag;
    icon->setActive(false);
    menu->languageIcons[i] = icon;
  }

  b.button(panel, "Destek", {-230, -350}, {215, 90}, "SupportOpen", "Supportext");
  b.button(panel, "Degerlendir", {0, -350}, {215, 90}, "Rateus", "Rateus");
  b.button(panel, "Takip", {230, -350}, {215, 90}, "instagramOpen", "instaFollow");
  b.button(panel, "Bulut", {-115, -455}, {430, 90}, "infocloudOpen", "CloudSaveLoad");
  b.button(panel, "Gizlilik", {230, -455}, {215, 90}, "FaqOpen", "Digerleri");

  // Shown over the menu's rows.
  GameObject* area = W::panel(game, "DilSecimi", panel, {0, -60}, {680, 760});
  area->addComponent<platform::Image>()->sprite = "ui/panel";
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // Fills two columns row by row. The integer division picks the row before the cast: index 3
    // gives x = 165, y = 0, and index 4 gives x = -165, y = -240.
    const float x = i % 2 == 0 ? -165.0f : 165.0f;
    const float y = 240.0f - static_cast<float>(i / 2) * 240.0f;
    platform::Button* l = b.button(area, kLanguages[i].op, {x, y}, {310, 200}, kLanguages[i].op);
    l->gameObject().getComponent<platform::Image>()->sprite = kLanguages[i].flag;
    // Written directly and without a key, so each language keeps its own name whatever language is
    // in use.
    b.label(&l->gameObject(), "Ad", {0, -70}, {300, 50}, 34)->text = kLanguages[i].name;
  }
  area->setActive(false);
  menu->languageArea = area;

  menu->graphicsInfo = b.infoPage("GrafikBilgi", "infografiktitle", "infografiksubtitle", "closeinfografik");
  menu->cloudInfoPage = b.infoPage("BulutBilgi", "infoCloudtitle", "infoCloudSubtitle", "infocloudClose");
  buildQuitDialog(game);
  buildFarmNamePrompt(game);
  menu->privacyPage = b.infoPage("GizlilikSayfasi", "Digerleri", "gizlilikmetni", "closefaq");
  return panel;
}

// Covers all three components that buttons built here are bound to; a binding names its operation
// by string, so a renamed operation must be changed in both places.
void SettingsBuilder::registerOperations(platform::OperationRegistry& ops) {
  SettingsMenu::registerOperations(ops);
  QuitDialog::registerOperations(ops);
  FarmNamePrompt::registerOperations(ops);
}

}  // namespace bc
