// A player's round of the first farm in the real window, with a real pointer
// through the X server: open the purchase list and buy the first station,
// then open and close the station panel, the sales-office panel and the farm
// panel, and tap the farm again afterwards. Each open panel must be drawn
// (a large part of the window turns to the panels' cream paper) and each
// close must give the farm back. The pictures are kept for people to look at.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "PngImage.h"
#include "TempFolder.h"
#include "XSession.h"

namespace bc {
namespace {

using testing::PngImage;
using testing::TempFolder;
using testing::XSession;

constexpr int kWidth = 540, kHeight = 960;

// The panels' cream paper (0xfff3dc and its shades).
bool isPaper(std::uint32_t c) {
  const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xff), b = static_cast<int>(c & 0xff);
  return r > 225 && g > 210 && b > 180 && r >= g && g >= b && r - b < 70;
}

double paperShare(const PngImage& img) {
  if (img.width == 0) return 0;
  std::size_t n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) n += isPaper(img.rgb(x, y)) ? 1 : 0;
  return static_cast<double>(n) / (static_cast<double>(img.width) * img.height);
}

// Where the biggest red roof is in rows [top, bottom): the sales office's,
// wherever the drag left the camera. (-1, -1) when there is none.
std::pair<int, int> redRoof(const PngImage& img, int top, int bottom) {
  std::vector<int> columns(static_cast<std::size_t>(img.width / 8 + 1));
  auto red = [&](int x, int y) {
    const std::uint32_t c = img.rgb(x, y);
    return (c >> 16) > 170 && ((c >> 8) & 0xff) < 90 && (c & 0xff) < 80;
  };
  for (int y = top; y < bottom && y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) columns[static_cast<std::size_t>(x / 8)] += red(x, y) ? 1 : 0;
  const auto best = std::max_element(columns.begin(), columns.end());
  if (best == columns.end() || *best < 40) return {-1, -1};
  const int bx = static_cast<int>(best - columns.begin()) * 8 + 4;
  int sum = 0, n = 0;
  for (int y = top; y < bottom && y < img.height; ++y)
    for (int x = std::max(0, bx - 12); x < std::min(img.width, bx + 12); ++x)
      if (red(x, y)) sum += y, ++n;
  return {bx, n ? sum / n : -1};
}

class WindowPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.available()) GTEST_SKIP() << x.reason();
    // One folder per test: the window tests run side by side.
    shots = std::filesystem::path(BC_WINDOW_SHOT_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(shots);
    game = testing::GameProcess::start(x.displayName(), {"--data-dir", (dir / "data").string(), "--seed", "3", "--skip-tutorial"});
    ASSERT_GT(game, 0);
    for (int i = 0; i < 200 && !x.findWindow(kWidth, kHeight, wx, wy); ++i) wait(100);
    ASSERT_GE(wx, 0) << "the game's window never appeared";
  }
  void TearDown() override {
    if (game > 0) {
      kill(game, SIGTERM);
      waitpid(game, nullptr, 0);
    }
  }
  static void wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  PngImage look() { return x.grab(wx, wy, kWidth, kHeight); }
  void click(int px, int py) { x.click(wx + px, wy + py); }
  // Waits up to `seconds` for the window to show what `shown` asks for.
  bool waitFor(const std::function<bool(const PngImage&)>& shown, double seconds) {
    for (int i = 0; i < seconds * 5; ++i) {
      if (shown(look())) return true;
      wait(200);
    }
    return false;
  }
  // Waits for the camera to settle: two looks a moment apart that differ in
  // only a few pixels (visitors walk, the view does not move).
  void waitUntilStill() {
    PngImage last = look();
    for (int i = 0; i < 40; ++i) {
      wait(300);
      PngImage now = look();
      std::size_t changed = 0;
      for (int y = 0; y < now.height && now.height == last.height; y += 2)
        for (int x = 0; x < now.width; x += 2) changed += now.rgb(x, y) != last.rgb(x, y) ? 1 : 0;
      if (now.width && changed * 4 < static_cast<std::size_t>(now.width) * now.height / 50) return;
      last = std::move(now);
    }
  }
  void keep(const std::string& name) {
    EXPECT_TRUE(look().write(shots / (name + ".png"))) << name;
  }
  // Clicks at (px, py) until a panel covers the window, within `seconds`.
  bool openWith(int px, int py, double seconds) { return openWithAny({{px, py}}, seconds); }
  // The same, clicking each spot in turn: a roof found by its colour may
  // reach past the building's click box, its wall below never does.
  bool openWithAny(const std::vector<std::pair<int, int>>& spots, double seconds) {
    const double before = paperShare(look());
    // A loaded machine may take a while to show a panel a click opened; a
    // second click too soon would land on the panel itself.
    for (int i = 0; i < seconds / 1.5; ++i) {
      const auto [px, py] = spots[static_cast<std::size_t>(i) % spots.size()];
      click(px, py);
      if (waitFor([&](const PngImage& p) { return paperShare(p) > before + 0.2; }, 1.5)) return true;
    }
    return false;
  }
  bool closeWith(int px, int py) {
    click(px, py);
    return waitFor([](const PngImage& p) { return paperShare(p) < 0.1; }, 3);
  }

  // The language screen, then English: the farm shows with no panel up.
  void enterFarm() {
    auto languageScreen = [](const PngImage& p) {
      const std::uint32_t c = p.width ? p.rgb(145, 257) : 0;  // the middle of the union flag: red
      return (c >> 16) > 150 && ((c >> 8) & 0xff) < 60;
    };
    // The privacy notice's Accept, then the consent screen's Agree, until the
    // language choice under them shows.
    for (int i = 0; i < 30 && !languageScreen(look()); ++i) {
      click(270, 640);
      wait(500);
      click(270, 740);
      wait(500);
    }
    ASSERT_TRUE(waitFor(languageScreen, 30)) << "the language screen never showed";
    keep("languages");
    for (int i = 0; i < 10 && languageScreen(look()); ++i) {
      click(145, 280);
      wait(1000);
    }
    ASSERT_FALSE(languageScreen(look())) << "a click on English left the language screen";
    wait(4000);
    ASSERT_LT(paperShare(look()), 0.1) << "the farm is on screen with no panel";
  }

  XSession x;
  TempFolder dir;
  std::filesystem::path shots;
  pid_t game = -1;
  int wx = -1, wy = -1;
};

TEST_F(WindowPanels, EachPanelOpensDrawnAndClosesBackToTheFarm) {
  enterFarm();
  keep("farm");

  ASSERT_TRUE(openWith(270, 339, 10)) << "the central building opens the purchase list";
  keep("purchase-list");
  click(435, 250);  // the first row's buy button
  wait(1000);
  keep("purchase-list-bought");
  ASSERT_TRUE(closeWith(490, 185)) << "the purchase list closes";
  wait(1500);

  ASSERT_TRUE(openWith(42, 690, 10)) << "the first station opens its panel";
  keep("station-panel");
  ASSERT_TRUE(closeWith(490, 265)) << "the station panel closes";
  wait(1500);

  // The sales office sits right of the start view: drag the farm left.
  x.moveTo(wx + 450, wy + 600);
  x.button(1, true);
  x.flush();
  for (int step = 1; step <= 12; ++step) {
    wait(30);
    x.moveTo(wx + 450 - step * 25, wy + 600);
    x.flush();
  }
  x.button(1, false);
  x.flush();
  waitUntilStill();
  keep("desks-view");
  // Generous: under a loaded machine the software renderer may draw few
  // frames a second and the view may still be settling, so the roof is
  // looked for again before each round of clicks.
  bool desksOpened = false;
  for (int round = 0; round < 3 && !desksOpened; ++round) {
    if (round > 0) waitUntilStill();
    const auto [roofX, roofY] = redRoof(look(), 600, 900);
    ASSERT_GE(roofX, 0) << "the sales office is in view after the drag";
    desksOpened = openWithAny(
        {{roofX, roofY + 10}, {roofX, roofY + 30}, {roofX - 10, roofY + 40}, {roofX + 10, roofY + 20}}, 15);
  }
  keep("desks-panel");
  ASSERT_TRUE(desksOpened) << "the sales office opens its panel";
  ASSERT_TRUE(closeWith(495, 170)) << "the sales-office panel closes";
  waitUntilStill();
  keep("desks-closed");

  // The fields lie at the top of the start view: drag back first.
  x.moveTo(wx + 150, wy + 600);
  x.button(1, true);
  x.flush();
  for (int step = 1; step <= 12; ++step) {
    wait(30);
    x.moveTo(wx + 150 + step * 25, wy + 600);
    x.flush();
  }
  x.button(1, false);
  x.flush();
  waitUntilStill();
  keep("farm-view");

  // The farm takes taps again after the desks' panel: the central building,
  // found by its red roof wherever the drag left it, opens the purchase list.
  const auto [farmX, farmY] = redRoof(look(), 240, 360);
  ASSERT_GE(farmX, 0) << "the central building is in view after the drag back";
  ASSERT_TRUE(openWith(farmX, farmY + 20, 10)) << "the farm takes taps after the desks' panel closed";
  keep("purchase-list-again");
  ASSERT_TRUE(closeWith(490, 185)) << "the purchase list closes again";
  wait(1500);

}

// The farm panel from the start view: the wheat fields open it, its close
// button (at the panel's top right corner, as drawn) closes it, and the farm
// takes taps again.
TEST_F(WindowPanels, TheFarmPanelClosesBackToTheFarm) {
  enterFarm();
  ASSERT_TRUE(openWith(110, 150, 10)) << "the fields open the farm panel";
  keep("farm-panel");
  // The panel's top edge: the first row that is paper across most of the width.
  const PngImage shown = look();
  int top = -1, right = -1;
  for (int y = 0; y < shown.height && top < 0; ++y) {
    int paper = 0, last = -1;
    for (int x = 0; x < shown.width; ++x)
      if (isPaper(shown.rgb(x, y))) ++paper, last = x;
    if (paper > shown.width * 6 / 10) top = y, right = last;
  }
  ASSERT_GE(top, 0) << "the farm panel is drawn";
  const bool closed = closeWith(right - 35, top + 30);
  keep("farm-panel-closed");
  ASSERT_TRUE(closed) << "the farm panel's close button at (" << right - 35 << ", " << top + 30
                      << ") closes it; under the top bar it cannot be reached";
  wait(1500);
  ASSERT_TRUE(openWith(270, 339, 10)) << "the farm takes taps after the farm panel closed";
  keep("purchase-list-after-farm-panel");
}

}  // namespace
}  // namespace bc
