// The settings page played through the screen: every switch saves its key
// and takes effect, presets set their resolutions, the render scale reads
// rounded, the widget size and reduced motion survive a restart, the
// language list switches tables, and the back key's dialog over a panel.
#include <gtest/gtest.h>

#include <string>

#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Widgets.h"
#include "scenes/ExchangeBuilder.h"
#include "scenes/SettingsBuilder.h"
#include "tests/support/ScriptedGame.h"
#include "ui/SettingsMenu.h"

namespace bc {
namespace {

const std::string kMenu = SettingsBuilder::kPanel;

// A farm that has been started and had English chosen, which is why the tests can compare texts
// such as SETTINGS. Each test passes a prefix of its own. The runs between the script's commands
// give the scene changes time to finish before a test looks at the screen.
struct SettingsFarm {
  testing::ScriptedGame play;
  explicit SettingsFarm(const char* prefix) : play(prefix, 5) {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  }
  Game& game() { return play.game(); }
  // False for an object that does not exist as well as for a hidden one. Parents count too, so a
  // switch inside a closed menu is not shown even if it is active itself.
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  std::int32_t saved(const char* key) { return game().save().loadInt(key); }
  void openMenu() { play.sh("tap CanvasPages/Row/Menu\nrun 0.5\n"); }
  // A press and then enough time for the next one to count.
  void press(const std::string& button) { play.sh("press " + kMenu + "/" + button + "\nrun 0.2\n"); }
};

// The order matters here: the first half leaves a known mix of changed and unchanged settings, and
// the half after the restart checks that same mix.
TEST(SettingsMenu, EverySwitchSavesItsKeyTakesEffectAndSurvivesARestart) {
  SettingsFarm f("bc-settings-switches");
  ASSERT_EQ(f.game().scenes().activeName(), "Bolum1");
  f.openMenu();
  ASSERT_TRUE(f.shown(kMenu));
  EXPECT_EQ(f.play.text(kMenu + "/Baslik"), "SETTINGS");
  EXPECT_TRUE(f.shown(kMenu + "/Muzik/On"));

  struct Case {
    const char* button;
    const char* key;
  };
  // Each is pressed off and back on; the key follows, 1 off and 0 on.
  const Case cases[] = {{"Muzik", keys::musicOff},
                        {"Efekt", keys::effectsOff},
                        {"Bildirim", keys::notificationsOff},
                        {"Teklifler", keys::adsHidden},
                        {"Hareket", keys::reduceMotion}};
  // Both the saved key and the On and Off pictures are checked, so a switch that saves without
  // redrawing fails too. Each one ends as it began, with its key at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    f.press(c.button);
    EXPECT_EQ(f.saved(c.key), 1);
    EXPECT_FALSE(f.shown(kMenu + "/" + c.button + "/On"));
    EXPECT_TRUE(f.shown(kMenu + "/" + c.button + "/Off"));
    f.press(c.button);
    EXPECT_EQ(f.saved(c.key), 0);
    EXPECT_TRUE(f.shown(kMenu + "/" + c.button + "/On"));
  }

  // Two presses in one frame toggle once: the second only clicks.
  f.play.sh("press " + kMenu + "/Efekt\npress " + kMenu + "/Efekt\nrun 0.2\n");
  // The key was 0 before the pair of presses. Had both counted, it would be back at 0 instead of
  // 1.
  EXPECT_EQ(f.saved(keys::effectsOff), 1);
  EXPECT_EQ(f.game().state().settings.effectsOff, 1);
  // Effects go back on here, so the restart below also has to bring back a setting that was
  // changed and then reset.
  f.press("Efekt");
  EXPECT_EQ(f.game().state().settings.effectsOff, 0);
  // Reduced motion and hidden offers are left switched, which gives the restart values that differ
  // from the starting ones.
  f.press("Hareket");
  EXPECT_TRUE(f.game().screen().reduceMotion);
  f.press("Teklifler");

  // Widget size: two steps up from 1 is 1.5; the buttons are still there to press.
  f.press("ArayuzBuyut");
  // Steps are a quarter each: 1 to 1.25, then to 1.5. The screen, the save and the label must all
  // agree on the result.
  f.press("ArayuzBuyut");
  EXPECT_FLOAT_EQ(f.game().screen().uiScale, 1.5f);
  EXPECT_FLOAT_EQ(f.game().save().loadFloat(keys::uiScale), 1.5f);
  EXPECT_EQ(f.play.text(kMenu + "/ArayuzOlcegi"), "150 %");

  // Render scale: three tenths down from 1 reads 70, not 69, and is saved.
  for (int i = 0; i < 3; ++i) f.press("CozunurlukAzalt");
  EXPECT_EQ(f.play.text(kMenu + "/Cozunurluk"), "Resolution %70");
  // The line of text is checked at once, while the saved and applied scales are read after this
  // further wait.
  f.play.sh("run 0.3\n");
  EXPECT_FLOAT_EQ(f.game().save().loadFloat(keys::renderScale), 0.7f);
  EXPECT_FLOAT_EQ(f.game().screen().renderScale, 0.7f);

  f.press("Kapat");
  f.play.sh("run 0.5\n");
  EXPECT_FALSE(f.shown(kMenu));
  // Closing has to release the flag as well as hide the menu, or the farm would go on believing
  // that a panel is up.
  EXPECT_FALSE(f.game().state().panelOpen);

  // From here the values come from a new start. Reading them from the screen shows that they were
  // applied again, not just kept on disk.
  f.play.sh("restart\nrun 5\n");
  ASSERT_EQ(f.game().scenes().activeName(), "Bolum1");
  EXPECT_FLOAT_EQ(f.game().screen().uiScale, 1.5f);
  EXPECT_TRUE(f.game().screen().reduceMotion);
  EXPECT_FLOAT_EQ(f.game().screen().renderScale, 0.7f);
  EXPECT_EQ(f.saved(keys::effectsOff), 0);
  EXPECT_EQ(f.saved(keys::adsHidden), 1);
  // Laid out at 720 units wide, every page button stays on the screen
  // without overlapping its neighbour, and the menu still opens from its own.
  float lastRight = -1;
  // The names are listed from left to right, because each button is compared with the right edge
  // of the last visible one before it.
  for (const char* b : {"Permanent", "Quests", "Exchange", "Ages", "Leaders", "Barn", "Menu", "Market"}) {
    platform::GameObject* o = f.game().findPath(std::string("CanvasPages/Row/") + b);
    // A button that is absent or hidden takes no part, and its neighbours are then compared with
    // each other.
    if (!o || !o->activeInHierarchy()) continue;
    const platform::Rect r = o->getComponent<platform::RectTransform>()->canvasRect();
    EXPECT_GE(r.x, 0) << b;
    EXPECT_LE(r.x + r.w, 720.0f) << b;
    // Edges may touch. The first visible button is measured against -1, so for it this check adds
    // nothing to the one for the left border.
    EXPECT_GE(r.x, lastRight) << b << " overlaps the button before it";
    lastRight = r.x + r.w;
  }
  f.openMenu();
  EXPECT_TRUE(f.shown(kMenu));
  // The key is 1 when motion is reduced, and the switch then shows Off.
  EXPECT_FALSE(f.shown(kMenu + "/Hareket/On")) << "the switch shows the saved state";
  f.press("Kapat");
  f.play.sh("run 0.5\n");
}

// Presses the three presets in turn and checks everything each one sets: two saved keys, quality,
// vertical sync, resolution and the highlighted button.
TEST(SettingsMenu, PresetsSaveTheirCodesAndSetTheirResolutions) {
  SettingsFarm f("bc-settings-presets");
  // The preset resolutions are worked out from the device's own, so it is fixed before any preset
  // is pressed.
  f.game().state().deviceResolution = {1080, 2340};
  f.openMenu();
  struct Case {
    const char* button;
    int preset, code, quality, vSync, width, height;
  };
  // Low and Mid give the same resolution and are told apart by quality and vertical sync. High
  // keeps the device's 1080 by 2340.
  const Case cases[] = {{"Low", 1, 15, 0, 2, 980, 2120}, {"Mid", 2, 12, 1, 1, 980, 2120},
                        {"High", 3, 1, 2, 1, 1080, 2340}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    f.press(c.button);
    EXPECT_EQ(f.saved(keys::graphicsPreset), c.preset);
    EXPECT_EQ(f.saved(keys::graphicsResolution), c.code);
    EXPECT_EQ(f.game().screen().qualityLevel, c.quality);
    EXPECT_EQ(f.game().screen().vSyncCount, c.vSync);
    EXPECT_EQ(f.game().screen().resolutionWidth, c.width);
    EXPECT_EQ(f.game().screen().resolutionHeight, c.height);
    for (const char* other : {"Low", "Mid", "High"}) {
      // The alpha is the lowest byte of the colour. The chosen preset is opaque at 255 and the
      // other two are dimmed to 128, so an earlier choice must be dimmed again when the next is
      // made.
      const auto alpha = f.game().findPath(kMenu + "/" + other)->getComponent<platform::Image>()->color & 0xff;
      EXPECT_EQ(alpha, std::string(other) == c.button ? 255u : 128u) << other;
    }
  }
  EXPECT_TRUE(f.shown(kMenu + "/GrafikBilgi")) << "the high preset explains itself";
  // This closes the explanation alone; the menu underneath has a Kapat of its own, pressed next.
  f.press("GrafikBilgi/Kapat");
  EXPECT_FALSE(f.shown(kMenu + "/GrafikBilgi"));
  f.press("Kapat");
  f.play.sh("run 0.5\n");

  // High keeps whole tens of the phone's pixels.
  EXPECT_EQ(SettingsMenu::presetResolution({1085, 2345}, 3), std::make_pair(1080, 2340));
  EXPECT_EQ(SettingsMenu::presetResolution({1085, 2345}, 1), std::make_pair(980, 2130));
}

// Both helpers are static and work on plain numbers, so no game is started for them.
TEST(SettingsMenu, TheRenderScaleLineRoundsAndTheWidgetSizeStepsWithinItsRange) {
  const struct {
    float scale;
    // As a float, 0.7 lies slightly below seven tenths, so a percentage that was cut instead of
    // rounded could read 69.
    const char* line;
  } lines[] = {{0.7f, "Resolution %70"}, {0.85f, "Resolution %85"}, {0.5f, "Resolution %50"}, {1.0f, "Resolution %100"}};
  for (const auto& l : lines) EXPECT_EQ(SettingsMenu::renderScaleLine("Resolution", l.scale), l.line) << l.scale;
  const struct {
    float from;
    int direction;
    // The range runs from 0.75 to 2, and a step beyond either end stays there. Values off the
    // quarter steps land on one, as 1.1 goes up to 1.25. Values outside the range are brought in
    // first: 5 counts as 2 and steps down to 1.75, while 0 counts as 0.75 and steps up to 1.
    float to;
  } steps[] = {{1, 1, 1.25f}, {2, 1, 2}, {0.75f, -1, 0.75f}, {1.1f, 1, 1.25f}, {5, -1, 1.75f}, {0, 1, 1}};
  for (const auto& s : steps) EXPECT_FLOAT_EQ(SettingsMenu::stepUiScale(s.from, s.direction), s.to) << s.from;
}

TEST(SettingsMenu, ChoosingRussianShowsRussianTextsAndItsIcon) {
  SettingsFarm f("bc-settings-language");
  f.openMenu();
  f.press("Dil");
  ASSERT_TRUE(f.shown(kMenu + "/DilSecimi"));
  f.press("DilSecimi/LangRu");
  EXPECT_EQ(f.saved(keys::language), 3);
  EXPECT_EQ(f.game().lang().currentLang(), LangTable::Russian);
  EXPECT_FALSE(f.shown(kMenu)) << "choosing closes the menu";
  EXPECT_FALSE(f.game().state().panelOpen);
  // The choice closed the menu, so the title and the flag are read from one opened again under the
  // new language.
  f.openMenu();
  EXPECT_EQ(f.play.text(kMenu + "/Baslik"), "НАСТРОЙКИ");
  // Exactly one of the six flags may show, the one whose number equals the saved language code.
  for (int code = 1; code <= 6; ++code)
    EXPECT_EQ(f.shown(kMenu + "/Dil/Bayrak" + std::to_string(code)), code == 3) << code;
  f.press("Kapat");
  f.play.sh("run 0.5\n");
}

TEST(SettingsMenu, LinksOpenTheAddressesOfTheSettingsFileAndNothingWithoutOne) {
  SettingsFarm f("bc-settings-links");
  f.openMenu();
  f.press("Destek");
  EXPECT_TRUE(f.game().app().openedUrls().empty()) << "no address set, nothing opened";
  f.press("Kapat");
  f.play.sh("run 0.5\n");
}

// The dialog and the panels share one panelOpen flag. Closing the dialog must put back the state
// it found, otherwise the farm would take taps under an exchange that is still open.
TEST(QuitDialog, OverAPanelNoGivesThatPanelItsTapsBack) {
  SettingsFarm f("bc-settings-quit");
  f.play.sh("tap CanvasPages/Row/Exchange\nrun 0.5\n");
  ASSERT_TRUE(f.shown(ExchangeBuilder::kPanel));
  f.play.sh("key Escape\nrun 0.1\n");
  ASSERT_TRUE(f.shown("QuitCanvas/QuitDialog")) << "the back key asks even over a panel";
  EXPECT_EQ(f.play.text("QuitCanvas/QuitDialog/Baslik"), "EXIT");
  f.play.sh("press QuitCanvas/QuitDialog/NO\nrun 1.5\n");
  EXPECT_FALSE(f.shown("QuitCanvas/QuitDialog"));
  EXPECT_TRUE(f.game().state().panelOpen) << "the exchange is still up and keeps the farm's taps";
  EXPECT_TRUE(f.shown(ExchangeBuilder::kPanel));
  f.play.sh("press " + std::string(ExchangeBuilder::kPanel) + "/Kapat\nrun 0.5\n");
  // With the exchange closed too, nothing holds the flag any more.
  EXPECT_FALSE(f.game().state().panelOpen);

  f.play.sh("key Escape\nrun 0.1\n");
  ASSERT_TRUE(f.shown("QuitCanvas/QuitDialog"));
  // Opening the dialog asks for nothing yet; the request is made when YES is pressed.
  EXPECT_FALSE(f.game().app().quitRequested());
  f.play.sh("press QuitCanvas/QuitDialog/YES\n");
  EXPECT_TRUE(f.game().app().quitRequested());
  f.play.sh("press QuitCanvas/QuitDialog/NO\nrun 0.2\n");
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

// Takes the prompt through its whole life: opened by a tap on the entrance, fed good and bad
// names, given its default, accepted, and then not shown again.
TEST(FarmNamePrompt, NamesFollowTheRulesAndThreeEmptyPressesGiveTheDefault) {
  SettingsFarm f("bc-settings-farmname");
  const std::string prompt = "NameCanvas/FirstNameChooser";
  f.play.sh("tap MainCanvas/TopBar/Entrance\nrun 0.2\n");
  ASSERT_TRUE(f.shown(prompt));
  EXPECT_TRUE(f.game().state().panelOpen);
  EXPECT_EQ(f.play.text(prompt + "/Baslik"), "NAME YOUR FARM");
  auto* done = f.game().findPath(prompt + "/Tamam")->getComponent<platform::Button>();
  struct Case {
    const char* typed;
    bool accepted;
  };
  // Two letters are too few and three are enough. A semicolon, angle brackets and a tab are
  // refused, while letters outside ASCII are fine.
  const Case cases[] = {{"ab", false}, {"abc", true}, {"a;bc", false}, {"<b>x", false}, {"Çiftlik", true},
                        {"tab\there", false}};
  for (const Case& c : cases) {
    f.play.sh(std::string("type ") + prompt + "/Alan \"" + c.typed + "\"\nrun 0.1\n");
    EXPECT_EQ(done->interactable, c.accepted) << c.typed;
  }
  // The field holds at most ten characters.
  f.play.sh("type " + prompt + "/Alan \"Sunnyside Acres\"\nrun 0.1\n");
  // Nine letters and the space make ten, so the second word is cut off entirely.
  EXPECT_EQ(f.game().findPath(prompt + "/Alan")->getComponent<platform::InputField>()->text(), "Sunnyside ");

  // The field is emptied first, so that the presses below count as empty ones.
  f.play.sh("type " + prompt + "/Alan \"\"\nrun 0.1\n");
  for (int i = 0; i < 3; ++i) f.play.sh("press " + prompt + "/Tamam\nrun 0.1\n");
  EXPECT_FALSE(f.game().save().exists(keys::farmNamed)) << "empty presses save nothing";
  EXPECT_EQ(f.game().findPath(prompt + "/Alan")->getComponent<platform::InputField>()->text(), "FARM");
  // The third empty press filled in the default without accepting it. This fourth press is the one
  // that saves the name and closes the prompt.
  f.play.sh("press " + prompt + "/Tamam\nrun 0.1\n");
  EXPECT_EQ(f.game().save().loadText(keys::farmName), "FARM");
  EXPECT_EQ(f.saved(keys::farmNamed), 1);
  EXPECT_FALSE(f.shown(prompt));
  EXPECT_FALSE(f.game().state().panelOpen);
  // The top bar takes the new name at once, without a restart.
  EXPECT_EQ(f.play.text("MainCanvas/TopBar/Entrance/FarmName"), "FARM");
  f.play.sh("tap MainCanvas/TopBar/Entrance\nrun 0.2\n");
  EXPECT_FALSE(f.shown(prompt)) << "asked once";
}

}  // namespace
}  // namespace bc
