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

#include "TempFolder.h"
#include "XSession.h"
#include "platform/SaveStore.h"

extern char** environ;

namespace bc {
namespace {

using testing::TempFolder;
using testing::XSession;

// Starts the game on the given display; returns its process id.
pid_t startGame(const std::string& display, const std::vector<std::string>& args) {
  std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1",
                                  "LP_NUM_THREADS=2", "ASAN_OPTIONS=detect_leaks=0"};
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0) env.push_back(v);
  }
  std::vector<char*> envp, argv;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string exe = BC_BRINDLECOVE_EXE;
  argv.push_back(exe.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

bool exited(pid_t pid, int& code) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

std::string runReplay(const std::string& file, int& code) {
  std::string out;
  FILE* p = popen(("'" + std::string(BC_BRINDLECOVE_EXE) + "' --headless --replay '" + file + "' 2>&1").c_str(), "r");
  std::array<char, 4096> buf{};
  while (p && std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = p ? pclose(p) : -1;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(WindowInput, ARealPointerSessionIsRecordedAndReplaysToTheSameState) {
  XSession x;
  if (!x.available()) GTEST_SKIP() << x.reason();
  TempFolder dir;
  const std::string rec = (dir / "session.jsonl").string();
  const pid_t game = startGame(x.displayName(), {"--data-dir", (dir / "data").string(), "--record", rec,
                                                 "--quit-after", "62"});
  ASSERT_GT(game, 0);

  int wx = -1, wy = -1;
  for (int i = 0; i < 200 && !x.findWindow(540, 960, wx, wy); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_GE(wx, 0) << "the game's window never appeared";

  // Click where English sits on the language screen until the game ends,
  // with a drag and a wheel turn in between: early clicks land on the boot
  // screen, later ones on the farm.
  int code = -1;
  bool done = false;
  for (int round = 0; round < 600 && !done; ++round) {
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
      done = exited(game, code);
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
  const std::string out = runReplay(rec, replayCode);
  EXPECT_EQ(replayCode, 0) << out;
  EXPECT_NE(out.find("\"match\":true"), std::string::npos) << out;
}

TEST(WindowInput, TerminatingTheGameLetsItSayGoodbye) {
  XSession x;
  if (!x.available()) GTEST_SKIP() << x.reason();
  TempFolder dir;
  const std::string rec = (dir / "session.jsonl").string();
  const pid_t game = startGame(x.displayName(), {"--data-dir", (dir / "data").string(), "--record", rec});
  ASSERT_GT(game, 0);
  int wx = -1, wy = -1;
  for (int i = 0; i < 200 && !x.findWindow(540, 960, wx, wy); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_GE(wx, 0) << "the game's window never appeared";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  kill(game, SIGTERM);
  int code = -1;
  for (int i = 0; i < 300 && !exited(game, code); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(code, 0) << "a terminated game closes like a closed window";
  std::ifstream in(rec);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("{\"quit\":true}"), std::string::npos) << "the game heard that it is closing";
  int replayCode = -1;
  const std::string out = runReplay(rec, replayCode);
  EXPECT_NE(out.find("\"match\":true"), std::string::npos) << out;
}

}  // namespace
}  // namespace bc
