// The real windowed game under a virtual display (xvfb-run, with Mesa's
// software OpenGL): a new game's screenshot and the showcase's are real
// pictures, a windowed session moves in 1/60 s steps whatever its draw rate
// and replays headless to the same state, and without a display the game
// says so and points to --headless.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PngImage.h"
#include "TempFolder.h"
#include "tests/support/RunCommand.h"

namespace bc {
namespace {

using testing::PngImage;
using testing::TempFolder;

using Outcome = testing::CommandOutcome;

Outcome run(const std::string& command) { return testing::runCommand(command); }

bool haveXvfb() { return run("command -v xvfb-run").code == 0; }

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The game in a window on a virtual screen, silent, software GL. Tests run
// side by side, so each looks for a free display from a number of its own.
std::string windowed(const std::string& args) {
  const int start = 200 + static_cast<int>(getpid() % 500);
  return "SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0 "
         "timeout 300 xvfb-run -a -n " + std::to_string(start) + " -s '-screen 0 1280x1024x24' " +
         quoted(BC_BRINDLECOVE_EXE) + " " + args;
}

// Colours counted in 4-bit-per-channel bins, so noise does not count twice.
struct Colours {
  std::map<std::uint32_t, std::size_t> bins;
  std::size_t total = 0;
  explicit Colours(const PngImage& img) {
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const std::uint32_t c = img.rgb(x, y);
        ++bins[((c >> 20) & 0xf) << 8 | ((c >> 12) & 0xf) << 4 | ((c >> 4) & 0xf)];
        ++total;
      }
  }
  double dominantShare() const {
    std::size_t most = 0;
    for (auto& [c, n] : bins) most = std::max(most, n);
    return static_cast<double>(most) / static_cast<double>(total);
  }
  // Share of pixels whose colour passes `pick` (r, g, b in 0..255).
  template <class F>
  double share(const PngImage& img, F pick) const {
    std::size_t n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const std::uint32_t c = img.rgb(x, y);
        n += pick(static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xff), static_cast<int>(c & 0xff)) ? 1 : 0;
      }
    return static_cast<double>(n) / static_cast<double>(total);
  }
};

PngImage screenshot(const std::string& extra, const TempFolder& dir, double seconds) {
  const auto png = dir / "shot.png";
  const Outcome r = run(windowed("--data-dir " + quoted((dir / "data").string()) + " --screenshot " +
                             quoted(png.string()) + " --quit-after " + std::to_string(seconds) + " " + extra));
  EXPECT_EQ(r.code, 0) << r.output;
  std::string error;
  PngImage img = PngImage::read(png, &error);
  EXPECT_TRUE(error.empty()) << error;
  return img;
}

TEST(Window, ANewGamesScreenshotIsARealPicture) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  TempFolder dir;
  // Past the privacy notice and the consent screen (a cream page of text):
  // the language choice over the farm's sky and fields.
  const auto script = dir / "answered.txt";
  std::ofstream(script) << "save.set PrivacyPolicyAccepted bool 1\n";
  const Outcome setup = run(quoted(BC_BRINDLECOVE_EXE) + " --headless --data-dir " + quoted((dir / "data").string()) +
                            " --script " + quoted(script.string()));
  ASSERT_EQ(setup.code, 0) << setup.output;
  const PngImage img = screenshot("", dir, 6);
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  const Colours c(img);
  EXPECT_GT(c.bins.size(), 40u) << "a handful of colours is a blank screen";
  EXPECT_LT(c.dominantShare(), 0.5);
  // The sky at the top and the green fields below, not a black window.
  EXPECT_GT(c.share(img, [](int r, int, int b) { return b > 180 && b > r + 30; }), 0.1) << "sky";
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return g > r + 25 && g > b + 25; }), 0.1) << "fields";
  EXPECT_LT(c.share(img, [](int r, int g, int b) { return r + g + b < 30; }), 0.01) << "black";
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "SaveData.db")) << "the game ran, not only the window";
}

// A new player's first minutes, prepared headless (English chosen, the
// first station bought from the central building's list), then the farm in
// the window: the picture holds the top bar, the farm and visitors.
TEST(Window, TheFirstFarmShowsTheTopBarTheFarmAndItsVisitors) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  TempFolder dir;
  const auto script = dir / "first.txt";
  std::ofstream(script) << "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 8\n"
                           "tap Farm/MerkezUpgrades\nrun 0.5\n"
                           "press UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 0.5\n"
                           "press UpgradeCanvas/BuyStationList/Kapat\nrun 40\nstate\n"
                           // The window runs on today's clock, days after this one: with no
                           // money a second to pay for, no welcome-back panel covers the farm.
                           "save.set SecondlyCash text 0\n";
  const Outcome setup = run(quoted(BC_BRINDLECOVE_EXE) + " --headless --skip-tutorial --data-dir " + quoted((dir / "data").string()) +
                            " --script " + quoted(script.string()));
  ASSERT_EQ(setup.code, 0) << setup.output;
  ASSERT_NE(setup.output.find("\"AcilanToplamBolge\":1"), std::string::npos) << setup.output;

  const auto png = dir / "farm.png";
  // The window plays the headless game, so a fixed seed fixes who is on the farm at 25 s.
  const Outcome r = run(windowed("--data-dir " + quoted((dir / "data").string()) + " --seed 1 --screenshot " +
                                 quoted(png.string()) + " --quit-after 25"));
  ASSERT_EQ(r.code, 0) << r.output;
  std::string error;
  const PngImage img = PngImage::read(png, &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(img.width, 540);
  const Colours c(img);
  EXPECT_GT(c.bins.size(), 60u);
  EXPECT_LT(c.dominantShare(), 0.5);
  // The top bar: a dark green band across the top of the screen.
  std::size_t bar = 0, barTotal = 0;
  for (int y = 20; y < 100; ++y)
    for (int x = 20; x < 520; ++x, ++barTotal) {
      const std::uint32_t px = img.rgb(x, y);
      const int rr = static_cast<int>(px >> 16), gg = static_cast<int>((px >> 8) & 0xff), bb = static_cast<int>(px & 0xff);
      bar += gg > rr + 15 && gg > bb && gg < 150 ? 1 : 0;
    }
  EXPECT_GT(static_cast<double>(bar) / static_cast<double>(barTotal), 0.4) << "top bar";
  // The farm: grass and sandy paths below the bar.
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return g > r + 20 && g > b + 40 && g > 140; }), 0.25) << "grass";
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return r > 200 && g > 180 && b > 130 && r > b + 30; }), 0.03)
      << "paths";
  // Visitors on the farm when the picture was taken (the game prints its state with the picture).
  const auto at = r.output.find("\"AktifinsanSayisi\":");
  ASSERT_NE(at, std::string::npos) << r.output;
  EXPECT_GT(std::atoi(r.output.c_str() + at + 19), 0) << r.output;
}

TEST(Window, TheShowcaseDrawsAFarm) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  TempFolder dir;
  const PngImage img = screenshot("--showcase", dir, 2);
  ASSERT_EQ(img.width, 540);
  const Colours c(img);
  EXPECT_GT(c.bins.size(), 150u);
  EXPECT_LT(c.dominantShare(), 0.6);
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return g > r + 25 && g > b + 40; }), 0.3) << "grass";
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return r > 150 && r > g + 60 && r > b + 60; }), 0.003)
      << "a red roof";
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return r > 215 && g > 195 && b > 150 && b < 200; }), 0.005)
      << "sandy paths";
  EXPECT_GT(c.share(img, [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; }), 0.001)
      << "white text on the top bar";
}

// The window draws at its own rate but the game only ever moves in 1/60 s
// steps: the recording holds nothing else, eight seconds of play are 480 of
// them, and the headless replay of those steps ends in the same state.
TEST(Window, AWindowedSessionStepsAtOneSixtiethWhateverItsDrawRate) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  // A small window draws faster than the game steps (a 144 Hz screen), a
  // capped one slower (several steps per picture).
  for (const char* drawRate : {"--window 96x170 --max-fps 144", "--max-fps 20"}) {
    TempFolder dir;
    const auto rec = dir / "session.jsonl";
    const Outcome r = run(windowed("--data-dir " + quoted((dir / "data").string()) + " --record " +
                                   quoted(rec.string()) + " --quit-after 8 " + drawRate));
    ASSERT_EQ(r.code, 0) << drawRate << "\n" << r.output;
    std::ifstream in(rec);
    std::set<float> steps;
    long frames = 0, framesAtEnd = -1;
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      if (j.contains("f")) {
        steps.insert(j["f"].get<float>());
        frames += j.value("n", 1L);
      }
      if (j.contains("hash")) framesAtEnd = j.value("frames", -1L);
    }
    EXPECT_EQ(steps, std::set<float>{1.0f / 60.0f}) << drawRate;
    EXPECT_EQ(frames, 480) << drawRate;
    EXPECT_EQ(framesAtEnd, 480) << drawRate << ": the recording ends with the state hash";

    const Outcome replay = run(quoted(BC_BRINDLECOVE_EXE) + " --headless --replay " + quoted(rec.string()));
    EXPECT_EQ(replay.code, 0) << drawRate << "\n" << replay.output;
    EXPECT_NE(replay.output.find("\"frames\":480,\"match\":true"), std::string::npos) << drawRate << "\n" << replay.output;
  }
}

TEST(Window, TheBootMusicReachesTheSoundDevice) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  TempFolder dir;
  const auto raw = dir / "speaker.raw";
  // SDL's disk driver writes what would reach the speakers: 16-bit stereo.
  std::string cmd = windowed("--data-dir " + quoted((dir / "data").string()) + " --quit-after 3");
  cmd.replace(cmd.find("SDL_AUDIODRIVER=dummy"), 21, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + quoted(raw.string()));
  const Outcome r = run(cmd);
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44100u) << "no sound came out at all";
  std::size_t loud = 0;
  const std::size_t samples = bytes.size() / 2;
  for (std::size_t i = 0; i < samples; ++i) {
    const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                             (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    loud += v > 300 || v < -300 ? 1 : 0;
  }
  EXPECT_GT(static_cast<double>(loud) / static_cast<double>(samples), 0.1) << "the music is silent";
}

TEST(Window, WithoutADisplayTheGameSaysSoAndPointsToHeadless) {
  // Asking for the X driver by name, and leaving SDL to choose (it would fall
  // back to drawing off screen, where nobody sees the game).
  for (const char* driver : {"SDL_VIDEODRIVER=x11 ", "-u SDL_VIDEODRIVER "}) {
    TempFolder dir;
    const Outcome r = run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + driver + quoted(BC_BRINDLECOVE_EXE) +
                          " --data-dir " + quoted(dir.path().string()) + " --quit-after 1");
    EXPECT_EQ(r.code, 1) << driver;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }
}

TEST(Window, OptionsThatDoNotGoTogetherAreRefused) {
  const char* bad[] = {
      "--screenshot x.png",            // needs --quit-after
      "--headless --fullscreen",       // a window option without a window
      "--window 10x10",                // too small
      "--window big",                  // not a size
      "--quit-after -1",               // not a time
      "--max-fps 0",                   // not a draw rate
      "--headless --max-fps 30",       // a window option without a window
      "--replay x.jsonl",              // replays run headless
      "--headless --replay x.jsonl --seconds 3",
  };
  for (const char* args : bad) {
    const Outcome r = run(quoted(BC_BRINDLECOVE_EXE) + " " + args);
    EXPECT_EQ(r.code, 2) << args << "\n" << r.output;
  }
}

}  // namespace
}  // namespace bc
