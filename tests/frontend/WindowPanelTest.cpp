// The farm panel in a real window with a real pointer: a click on the fields
// opens it, a click on its close button (below the top bar) closes it, and
// the fields take the next click. The headless replay of the session shows
// what the game did with each click.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "TempFolder.h"
#include "XSession.h"
#include "app/lib/ReplayPlayer.h"
#include "app/lib/ScriptRunner.h"

namespace bc {
namespace {

using testing::GameProcess;
using testing::TempFolder;
using testing::XSession;

struct Point {
  int x = 0, y = 0;
};

// A player who has chosen English, and where the fields and the panel's
// close button show in a 540 x 960 window, asked of the headless game.
void prepare(const std::filesystem::path& data, Point& fields, Point& close) {
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = data;
  o.seed = 3;
  ScriptRunner r(o, out);
  r.run(ScriptRunner::parse("run 5\ncall @LanguageChooseStart Eng\nrun 3\n", "prepare"), "prepare");
  r.game().screen().width = 540;
  r.game().screen().height = 960;
  r.run(ScriptRunner::parse("aim Farm/FarmerArea\ntap Farm/FarmerArea\nrun 1\naim TarlaCanvas/FarmPanel/Close\n"
                            "call @AlisverisSepetiUi KameraDuzelt\nrun 1\n",
                            "prepare"),
        "prepare");
  std::istringstream lines(out.str());
  std::string line;
  std::vector<Point> points;
  while (std::getline(lines, line)) {
    const auto j = nlohmann::json::parse(line);
    EXPECT_TRUE(j["reaches"].get<bool>()) << line;
    points.push_back({j["point"][0].get<int>(), j["point"][1].get<int>()});
  }
  ASSERT_EQ(points.size(), 2u);
  fields = points[0];
  close = points[1];
}

TEST(WindowFarmPanel, OpensAndClosesWithRealClicksAndTheFarmTakesTheNext) {
  XSession x;
  if (!x.available()) GTEST_SKIP() << x.reason();
  TempFolder dir;
  Point fields, close;
  ASSERT_NO_FATAL_FAILURE(prepare(dir / "data", fields, close));
  const std::string rec = (dir / "session.jsonl").string();
  const pid_t game = GameProcess::start(x.displayName(), {"--data-dir", (dir / "data").string(), "--seed", "3",
                                                          "--record", rec, "--quit-after", "40"});
  ASSERT_GT(game, 0);
  int wx = -1, wy = -1;
  for (int i = 0; i < 200 && !x.findWindow(540, 960, wx, wy); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_GE(wx, 0) << "the game's window never appeared";

  // The fields and the close button in turn until the game ends. How far
  // the game has got at each click depends on how fast this machine draws,
  // so the replay below tells what each click did.
  int code = -1;
  bool done = false;
  for (int round = 0; round < 200 && !done; ++round)
    for (const Point& p : {fields, close}) {
      x.click(wx + p.x, wy + p.y);
      x.flush();
      for (int w = 0; w < 15 && !done; ++w) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = GameProcess::exited(game, code);
      }
    }
  if (!done) {
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
  }
  ASSERT_EQ(code, 0) << "the game should end by itself after its play time";

  // Opened by the fields, closed by its button, opened again.
  std::string story;
  bool shown = false;
  std::ifstream in(rec);
  TempFolder replayDir;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = replayDir.path();
  const ReplayResult r = ReplayPlayer::play(o, in, {}, [&](Game& g) {
    platform::GameObject* panel = g.findPath("TarlaCanvas/FarmPanel");
    const bool now = panel && panel->activeInHierarchy() && g.state().panelOpen;
    if (now != shown) story += now ? "open " : "closed ";
    shown = now;
  });
  std::printf("the farm panel in the window: %s\n", story.c_str());
  EXPECT_TRUE(r.matches());
  EXPECT_NE(story.find("open closed open "), std::string::npos) << story;
}

}  // namespace
}  // namespace bc
