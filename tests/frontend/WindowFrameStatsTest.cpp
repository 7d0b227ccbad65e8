// The drawing counters a window writes at quit (--frame-stats FILE) on the
// first farm: the farm's many objects go out in far fewer draw calls than
// there are objects, and what the camera does not see is left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "tests/support/RunCommand.h"

namespace bc {
namespace {

using testing::TempFolder;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string windowed(const std::string& args) {
  const int start = 700 + static_cast<int>(getpid() % 300);
  return "SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0 "
         "timeout 300 xvfb-run -a -n " + std::to_string(start) + " -s '-screen 0 1280x1024x24' " +
         quoted(BC_BRINDLECOVE_EXE) + " " + args;
}

struct Row {
  double second = 0, frames = 0, drawCalls = 0, vertices = 0, visuals = 0, culled = 0;
};

TEST(WindowFrameStats, TheFirstFarmIsDrawnInBatchesAndCulled) {
  if (testing::runCommand("command -v xvfb-run").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  TempFolder dir;
  // A farm past the language choice, with nothing earned while away, so
  // the window opens on the farm itself.
  const auto script = dir / "first.txt";
  std::ofstream(script) << "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 8\n"
                           "save.set SecondlyCash text 0\n";
  const auto setup = testing::runCommand(quoted(BC_BRINDLECOVE_EXE) + " --headless --data-dir " +
                                         quoted((dir / "data").string()) + " --script " + quoted(script.string()));
  ASSERT_EQ(setup.code, 0) << setup.output;
  const auto file = dir / "frames.tsv";
  const auto r = testing::runCommand(windowed("--data-dir " + quoted((dir / "data").string()) +
                                              " --seed 1 --quit-after 10 --frame-stats " + quoted(file.string())));
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(file);
  std::string header;
  ASSERT_TRUE(std::getline(in, header)) << "no file written";
  EXPECT_EQ(header, "second\tframes\tdraw_calls\tvertices\tvisuals\tculled");
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    Row row;
    ls >> row.second >> row.frames >> row.drawCalls >> row.vertices >> row.visuals >> row.culled;
    ASSERT_FALSE(ls.fail()) << line;
    rows.push_back(row);
  }
  ASSERT_GE(rows.size(), 2u) << "ten seconds of play are more than one second of rows";
  const Row& last = rows.back();
  EXPECT_GT(last.frames, 0);
  EXPECT_GT(last.visuals, 50) << "the first farm has its pens, fields, buildings and fences";
  EXPECT_GT(last.drawCalls, 0);
  // Fences, bales and visitors repeat: one call per mesh, not per object.
  EXPECT_LT(last.drawCalls * 2, last.visuals);
  // The camera shows part of the farm; the rest is not sent.
  EXPECT_GT(last.culled, 0);
  EXPECT_LT(last.culled, last.visuals);
  EXPECT_GT(last.vertices, 1000);
}

TEST(WindowFrameStats, AFileThatCannotBeWrittenIsAFailure) {
  if (testing::runCommand("command -v xvfb-run").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  TempFolder dir;
  // The game's own exit status is printed from inside the display: xvfb-run
  // answers 5 for its own clean-up trouble when many displays come and go.
  const int start = 700 + static_cast<int>(getpid() % 300);
  const auto r = testing::runCommand(
      "SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0 timeout 300 "
      "xvfb-run -a -n " + std::to_string(start) + " -s '-screen 0 1280x1024x24' sh -c '\"$0\" \"$@\"; echo "
      "game-exit=$?' " + quoted(BC_BRINDLECOVE_EXE) + " --data-dir " + quoted((dir / "data").string()) +
      " --quit-after 1 --frame-stats " + quoted((dir / "no/such/dir/f.tsv").string()));
  EXPECT_NE(r.output.find("game-exit=1"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("cannot write"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace bc
