// The player's side of a failing disk: the main screen says so at once, the
// game retries every few seconds by itself, and the notice goes once the
// kept changes are written.
#include <gtest/gtest.h>

#include <memory>

#include "FaultyDisk.h"
#include "SaveTestDir.h"
#include "core/Game.h"
#include "core/Lang.h"
#include "core/SaveRetryTimer.h"
#include "core/SoundManager.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameFactory.h"
#include "scenes/MainScreen.h"
#include "ui/SaveFailureNotice.h"

namespace bc::testing {
namespace {

using platform::testing::FaultyDisk;
using platform::testing::onDisk;
using platform::testing::SaveTestDir;

constexpr float kDt = 1.0f / 60.0f;

// A game on the faulty disk with the main screen up.
std::unique_ptr<Game> gameOn(SaveTestDir& dir, const FaultyDisk& disk, bool headless) {
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.dir();
  o.saveVfs = disk.name();
  o.headless = headless;
  auto game = GameFactory::make(o);
  game->log().setSink([](const std::string&) {});
  Game* g = game.get();
  game->scenes().add("Main", [g](platform::Engine&) {
    SoundManager::create(*g);
    MainScreen::build(*g);
  });
  game->scenes().loadImmediate("Main");
  game->save().saveText("Para", "250");
  game->step(kDt);
  return game;
}

void run(Game& g, double seconds) {
  for (int k = 0; k < static_cast<int>(seconds * 60 + 0.5); ++k) g.step(kDt);
}

std::string noticePath() { return std::string(SaveFailureNotice::kCanvasName) + "/" + SaveFailureNotice::kPanelName; }

TEST(SaveFailureNotice, TheMainScreenShowsItAtOnceAndTheGameRetriesUntilTheSaveIsWritten) {
  SaveTestDir dir;
  FaultyDisk disk;
  auto game = gameOn(dir, disk, false);
  EXPECT_EQ(game->findPath(noticePath()), nullptr) << "no notice while saves work";

  disk.failWrites(SQLITE_FULL);
  {
    platform::SaveBatch purchase(game->save());
    game->save().saveText("Para", "150");
    game->save().saveInt("SatinAlinanBolge2", 1);
  }
  game->step(kDt);
  platform::GameObject* panel = game->findPath(noticePath());
  ASSERT_NE(panel, nullptr) << "shown in the frame after the failed write";
  EXPECT_TRUE(panel->activeInHierarchy());
  const std::string shown = panel->findChild("Text")->getComponent<platform::Text>()->text;
  EXPECT_NE(shown.find(game->lang().Get(SaveFailureNotice::kTextKey)), std::string::npos) << shown;
  EXPECT_NE(shown.find("full"), std::string::npos) << shown;
  // Over every panel, and never in the way of a click on what lies under it.
  const auto canvases = platform::Canvas::outermost(*game);
  ASSERT_FALSE(canvases.empty());
  EXPECT_EQ(&canvases.back()->gameObject(), panel->parent()) << "drawn over every other canvas";
  const platform::Rect r = panel->getComponent<platform::RectTransform>()->canvasRect();
  const platform::Vec2 middle = canvases.back()->canvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
  for (platform::GameObject* hit = platform::UiHitTest::topmost(*game, middle); hit; hit = hit->parent())
    EXPECT_NE(hit, panel) << "the notice takes no taps";

  run(*game, 10);  // the disk stays full: the notice stays, nothing is half written
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(onDisk(dir.db()).at("Para"), "250");
  EXPECT_EQ(onDisk(dir.db()).count("SatinAlinanBolge2"), 0u);
  EXPECT_NE(game->findObjectOfType<SaveRetryTimer>(), nullptr);

  disk.failWrites(0);
  run(*game, SaveRetryTimer::kIntervalSeconds + 0.1);
  EXPECT_FALSE(game->save().writeFailing());
  EXPECT_EQ(onDisk(dir.db()).at("Para"), "150");
  EXPECT_EQ(onDisk(dir.db()).at("SatinAlinanBolge2"), "1");
  game->step(kDt);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(game->findObjectOfType<SaveRetryTimer>(), nullptr) << "the retries stop once all is written";
}

TEST(SaveFailureNotice, AFailureRightAfterTheRetriesEndedStartsThemAgain) {
  SaveTestDir dir;
  FaultyDisk disk;
  auto game = gameOn(dir, disk, false);
  disk.failWrites(SQLITE_FULL);
  game->save().saveInt("CRYSTAL", 5);
  auto* first = game->findObjectOfType<SaveRetryTimer>();
  ASSERT_NE(first, nullptr);
  // As when the timer has just written everything and goes, and a save in
  // the same frame fails again.
  disk.failWrites(0);
  ASSERT_TRUE(game->save().retryUnsaved());
  game->destroy(&first->gameObject());
  disk.failWrites(SQLITE_FULL);
  game->save().saveInt("CRYSTAL", 6);
  ASSERT_TRUE(game->save().writeFailing());

  disk.failWrites(0);
  run(*game, SaveRetryTimer::kIntervalSeconds + 0.2);
  EXPECT_FALSE(game->save().writeFailing()) << "a new timer took over";
  EXPECT_EQ(onDisk(dir.db()).at("CRYSTAL"), "6");
}

TEST(SaveFailureNotice, AHeadlessGameSaysSoOnStandardError) {
  SaveTestDir dir;
  FaultyDisk disk;
  auto game = gameOn(dir, disk, true);
  ::testing::internal::CaptureStderr();
  disk.failWrites(SQLITE_READONLY);
  game->save().saveInt("CRYSTAL", 5);
  run(*game, 7);
  disk.failWrites(0);
  run(*game, SaveRetryTimer::kIntervalSeconds + 0.1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("your progress is not being saved (attempt to write a readonly database)"), std::string::npos)
      << err;
  EXPECT_NE(err.find("saving works again"), std::string::npos) << err;
  EXPECT_EQ(err.find("not being saved"), err.rfind("not being saved")) << "said once, not at every retry:\n" << err;
  EXPECT_EQ(onDisk(dir.db()).at("CRYSTAL"), "5");
}

}  // namespace
}  // namespace bc::testing
