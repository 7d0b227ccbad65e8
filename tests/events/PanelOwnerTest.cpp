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

}  // namespace
}  // namespace bc::testing
