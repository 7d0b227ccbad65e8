// The panel owner: one panel at a time, none for a building without one, and
// every open and close heard by the game's listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventChannel.h"
#include "core/GameEvents.h"
#include "core/GameState.h"
#include "core/PanelOwner.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace bc::testing {
namespace {

TEST(PanelOwner, OnePanelAtATimeNoneWithoutAPanelAndListenersHearEach) {
  platform::Engine engine;
  platform::GameObject* farm = engine.createObject("FarmPanel");
  platform::GameObject* desks = engine.createObject("KasiyerUi");
  GameState state;
  EventChannel events;
  PanelOwner panels(state, events);
  std::vector<std::string> heard;
  auto opened = events.subscribe<PanelOpened>([&](const PanelOpened& e) { heard.push_back("open " + e.name); });
  auto closed = events.subscribe<PanelClosed>([&](const PanelClosed& e) { heard.push_back("close " + e.name); });

  EXPECT_FALSE(panels.open(nullptr)) << "a building whose panel is not built opens nothing";
  EXPECT_FALSE(state.panelOpen);
  EXPECT_TRUE(panels.open(farm));
  EXPECT_TRUE(state.panelOpen);
  EXPECT_FALSE(panels.open(desks)) << "a second panel waits for the first to close";
  panels.close(farm);
  EXPECT_FALSE(state.panelOpen);
  EXPECT_TRUE(panels.open(desks));
  panels.close(desks);

  // The barn's camera flight holds taps for a moment; no panel, no news.
  panels.holdTaps();
  EXPECT_TRUE(state.panelOpen);
  EXPECT_FALSE(panels.open(farm));
  panels.releaseTaps();
  EXPECT_FALSE(state.panelOpen);

  EXPECT_EQ(heard, (std::vector<std::string>{"open FarmPanel", "close FarmPanel", "open KasiyerUi", "close KasiyerUi"}));
}

// The quit dialog opens over whatever is up; closing either one must leave the
// farm refusing taps while the other is still open.
TEST(PanelOwner, ADialogOverAPanelKeepsTheFlagUpUntilTheLastOneCloses) {
  struct Case {
    const char* what;
    std::vector<std::string> closes;  // names closed in turn
    std::vector<bool> flagAfter;      // the flag after each close
  };
  const Case cases[] = {
      {"dialog first, then the panel", {"QuitDialog", "FarmPanel"}, {true, false}},
      {"the panel first, the dialog last", {"FarmPanel", "QuitDialog"}, {true, false}},
      // A panel that closes twice must not take the dialog with it.
      {"the panel closed twice", {"FarmPanel", "FarmPanel", "QuitDialog"}, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Engine engine;
    platform::GameObject* canvas = engine.createObject("PanelCanvas");
    canvas->addComponent<platform::Canvas>();
    platform::GameObject* farm = engine.createObject("FarmPanel", canvas);
    platform::GameObject* quit = engine.createObject("QuitDialog", canvas);
    GameState state;
    EventChannel events;
    PanelOwner panels(state, events);
    ASSERT_TRUE(panels.open(farm));
    EXPECT_FALSE(panels.open(quit)) << "an ordinary open still waits its turn";
    ASSERT_TRUE(panels.openOver(quit));
    EXPECT_FALSE(panels.openOver(quit)) << "the same dialog is not stacked twice";
    EXPECT_EQ(panels.openCount(), 2u);
    for (std::size_t i = 0; i < c.closes.size(); ++i) {
      panels.close(c.closes[i]);
      EXPECT_EQ(state.panelOpen, c.flagAfter[i]) << "after closing " << c.closes[i] << " (" << i << ")";
      for (int f = 0; f < 120; ++f) panels.checkFrame(engine, false, 1.0f / 60);
    }
    EXPECT_TRUE(panels.invariantBreaks().empty()) << panels.invariantBreaks().front();
    EXPECT_TRUE(panels.open(farm)) << "with all closed a panel opens again";
  }
}

// The invariant watched every frame: no panel shown means no flag and no zone
// focus, past the short grace that opening, closing and the barn's flight take.
struct InvariantCase {
  const char* what;
  bool open;           // the panel was opened through the owner
  bool hidePanel;      // then its object was hidden without closing
  bool hideCanvas;     // or its canvas stopped being drawn
  bool hold;           // taps held with no panel (the barn's flight)
  bool focus;          // the camera's zone focus stays on
  float seconds;       // how long the state lasts
  const char* broken;  // start of the recorded break, "" for none
};

TEST(PanelOwner, InvariantHoldsWhileAPanelIsShownAndBreaksWhenTheFarmIsLeftRefusingTaps) {
  const InvariantCase cases[] = {
      {"a shown panel with its camera focus", true, false, false, false, true, 30, ""},
      {"a closed panel and no focus", false, false, false, false, false, 30, ""},
      {"the panel hidden without closing", true, true, false, false, false, 3, "the panel-open flag stayed up"},
      {"the panel's canvas not drawn", true, false, true, false, false, 3, "the panel-open flag stayed up"},
      {"hidden, but only for the closing animation", true, true, false, false, false, 0.5f, ""},
      {"the focus left behind by a closed panel", false, false, false, false, true, 3, "the camera kept its zone focus"},
      {"the barn's short hold of taps", false, false, false, true, false, 1.5f, ""},
      {"a hold of taps that is never released", false, false, false, true, false, 4, "the panel-open flag stayed up"},
  };
  for (const InvariantCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Engine engine;
    platform::GameObject* canvas = engine.createObject("PanelCanvas");
    auto* drawn = canvas->addComponent<platform::Canvas>();
    platform::GameObject* panel = engine.createObject("FarmPanel", canvas);
    GameState state;
    EventChannel events;
    PanelOwner panels(state, events);
    if (c.open) {
      ASSERT_TRUE(panels.open(panel));
    }
    if (c.hidePanel) panel->setActive(false);
    if (c.hideCanvas) drawn->setEnabled(false);
    if (c.hold) panels.holdTaps();
    const int frames = static_cast<int>(c.seconds * 60);
    for (int i = 0; i < frames; ++i) panels.checkFrame(engine, c.focus, 1.0f / 60);
    if (std::string(c.broken).empty()) {
      EXPECT_TRUE(panels.invariantBreaks().empty()) << panels.invariantBreaks().front();
    } else {
      ASSERT_EQ(panels.invariantBreaks().size(), 1u) << "one break per episode, however long it lasts";
      EXPECT_EQ(panels.invariantBreaks().front().rfind(c.broken, 0), 0u) << panels.invariantBreaks().front();
    }
  }
}

TEST(PanelOwner, ABrokenInvariantIsRecordedAgainAfterTheFarmRecovers) {
  platform::Engine engine;
  platform::GameObject* canvas = engine.createObject("PanelCanvas");
  canvas->addComponent<platform::Canvas>();
  platform::GameObject* panel = engine.createObject("KasiyerUi", canvas);
  GameState state;
  EventChannel events;
  PanelOwner panels(state, events);
  auto run = [&](float seconds, bool focus) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) panels.checkFrame(engine, focus, 1.0f / 60);
  };
  ASSERT_TRUE(panels.open(panel));
  panel->setActive(false);
  run(2, false);
  ASSERT_EQ(panels.invariantBreakCount(), 1u);
  EXPECT_NE(panels.invariantBreaks().front().find("KasiyerUi"), std::string::npos) << "names the panel last opened";
  panels.close(panel);
  run(2, false);
  EXPECT_EQ(panels.invariantBreakCount(), 1u) << "closing mends it";
  run(2, true);
  EXPECT_EQ(panels.invariantBreakCount(), 2u) << "a new episode is a new break";
}

}  // namespace
}  // namespace bc::testing
