// A minute of real windowed play with a real pointer: clicks, drags and the
// wheel arrive through the X server, SDL and the input translator, are
// recorded, and the headless replay ends in the same state. The clicks pick
// English on the language screen, so the session reaches the farm.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "TempFolder.h"
#include "XSession.h"
#include "platform/SaveStore.h"

namespace bc {
namespace {

using testing::GameProcess;
using testing::TempFolder;
using testing::XSession;

TEST(WindowInput, ARealPointerSessionIsRecordedAndReplaysToTheSameState) {
  XSession x;
  if (!x.available()) GTEST_SKIP() << x.reason();
  TempFolder dir;
  const std::string rec = (dir / "session.jsonl").string();
  const pid_t game = GameProcess::start(x.displayName(), {"--data-dir", (dir / "data").string(), "--record", rec,
                                                 "--quit-after", "62"});
  ASSERT_GT(game, 0);

  int wx = -1, wy = -1;
  for (int i = 0; i < 200 && !x.findWindow(540, 960, wx, wy); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_GE(wx, 0) << "the game's window never appeared";

  // Answer the first screens and click where English sits on the language
  // screen until the game ends,
  // with a drag and a wheel turn in between: early clicks land on the boot
  // screen, later ones on the farm.
  int code = -1;
  bool done = false;
  for (int round = 0; round < 600 && !done; ++round) {
    // The privacy notice's Accept and the consent screen's Agree come first;
    // both sit in the gap between the language buttons.
    x.click(wx + 270, wy + 640);
    x.click(wx + 270, wy + 740);
    x.click(wx + 145, wy + 280);
    x.moveTo(wx + 270, wy + 700);
    x.button(1, true);
    x.flush();
    for (int step = 1; step <= 5; ++step) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      x.moveTo(wx + 270 + step * 12, wy + 700 - step * 6);
      x.flush();
    }
    x.button(1, false);
    x.button(4, true);  // the wheel: one notch toward the farm
    x.button(4, false);
    x.flush();
    for (int w = 0; w < 5 && !done; ++w) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      done = GameProcess::exited(game, code);
    }
  }
  if (!done) {
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
  }
  ASSERT_EQ(code, 0) << "the game should end by itself after its play time";

  std::ifstream in(rec);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* kind : {"\"k\":\"down\"", "\"k\":\"up\"", "\"k\":\"tap\"", "\"k\":\"drag\"", "\"k\":\"pinch\""})
    EXPECT_NE(text.find(kind), std::string::npos) << "the session has no " << kind << " action";
  {
    platform::SaveStore save(platform::SaveStoreOptions{dir / "data", {}, {}});
    EXPECT_EQ(save.loadInt("Dilimiz"), 1) << "a click on English reached the language button";
  }
  int replayCode = -1;
  const std::string out = GameProcess::replay(rec, replayCode);
  EXPECT_EQ(replayCode, 0) << out;
  EXPECT_NE(out.find("\"match\":true"), std::string::npos) << out;
}

TEST(WindowInput, TerminatingTheGameLetsItSayGoodbye) {
  XSession x;
  if (!x.available()) GTEST_SKIP() << x.reason();
  TempFolder dir;
  const std::string rec = (dir / "session.jsonl").string();
  const pid_t game = GameProcess::start(x.displayName(), {"--data-dir", (dir / "data").string(), "--record", rec});
  ASSERT_GT(game, 0);
  int wx = -1, wy = -1;
  for (int i = 0; i < 200 && !x.findWindow(540, 960, wx, wy); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_GE(wx, 0) << "the game's window never appeared";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  kill(game, SIGTERM);
  int code = -1;
  for (int i = 0; i < 300 && !GameProcess::exited(game, code); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(code, 0) << "a terminated game closes like a closed window";
  std::ifstream in(rec);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("{\"quit\":true}"), std::string::npos) << "the game heard that it is closing";
  int replayCode = -1;
  const std::string out = GameProcess::replay(rec, replayCode);
  EXPECT_NE(out.find("\"match\":true"), std::string::npos) << out;
}

}  // namespace
}  // namespace bc
