// Twenty simulated minutes of a new player on the first farm, through clicks
// only: every check of the player must hold, and the player must really
// have played (bought, fed, opened every panel) for that to mean anything.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/lib/AutoplaySession.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

TEST(Autoplay, TwentyMinutesOnTheFirstFarmThroughClicksWithEveryCheckHolding) {
  testing::TempDir data("bc-autoplay");
  testing::TempDir out("bc-autoplay-out");
  GameOptions options;
  options.skipTutorial = true;  // not about the first-play tutorial
  options.ratingAnswered = true;  // nor about the rating prompt
  options.dataDir = data.path;
  options.seed = 1;
  AutoplaySettings settings;
  settings.minutes = 20;
  std::ostringstream progress;
  AutoplaySession s = AutoplaySession::run(options, settings, out.path, &progress);
  std::ostringstream summary;
  s.report.writeSummary(summary, s.log);
  ASSERT_TRUE(s.report.ok()) << summary.str();

  EXPECT_GE(s.report.minutesPlayed, 20.0);
  // About four checks a simulated second, and one more for each tap on the farm.
  EXPECT_GE(s.report.checksRun, 4 * 20 * 60) << summary.str();
  EXPECT_GE(s.log.marks().size(), 1u) << "the first station is bought from the central building";
  EXPECT_GT(s.report.upgrades, 10) << summary.str();
  EXPECT_GT(s.report.served, 20) << summary.str();
  EXPECT_GT(s.report.barnFeeds, 0) << "starving pens are fed from the barn";
  EXPECT_GT(s.report.holds, 0) << "some purchases are held down";
  for (const char* panel : {"UpgradeCanvas/BuyStationList", "UpgradeCanvas/UpgradeStationCanvas",
                            "TarlaCanvas/FarmPanel", "Farm/KasiyerCanvas/KasiyerUi"})
    EXPECT_GT(s.report.panelsOpened[panel], 3) << panel << " is opened and closed again and again\n" << summary.str();
  EXPECT_TRUE(s.report.misses.empty()) << summary.str();
  // A progress line every five simulated minutes.
  std::istringstream lines(progress.str());
  int progressLines = 0;
  for (std::string line; std::getline(lines, line);) progressLines += line.rfind("autoplay 0:", 0) == 0;
  EXPECT_EQ(progressLines, 4) << progress.str();

  // The pacing files: a sample every 30 s of play.
  ASSERT_EQ(s.files.size(), 2u);
  std::ifstream csv(out.path / "pacing.csv");
  std::string header;
  std::getline(csv, header);
  EXPECT_EQ(header, PacingLog::csvHeader());
  int rows = 0;
  for (std::string line; std::getline(csv, line);) ++rows;
  EXPECT_GE(rows, 40);
  EXPECT_TRUE(std::filesystem::file_size(out.path / "pacing.svg") > 1000);
}

// Asked to play the first-play tutorial, the player taps through its steps
// and then plays the farm as usual.
TEST(Autoplay, PlaysTheFirstPlayTutorialThroughWhenTheGameStartsWithIt) {
  testing::TempDir data("bc-autoplay-tutorial");
  testing::TempDir out("bc-autoplay-tutorial-out");
  GameOptions options;
  options.dataDir = data.path;
  options.seed = 2;
  AutoplaySettings settings;
  settings.minutes = 4;
  AutoplaySession s = AutoplaySession::run(options, settings, out.path, nullptr);
  std::ostringstream summary;
  s.report.writeSummary(summary, s.log);
  ASSERT_TRUE(s.report.ok()) << summary.str();
  EXPECT_GT(s.report.upgrades, 0) << summary.str();
  EXPECT_TRUE(s.report.misses.empty()) << summary.str();
}

}  // namespace
}  // namespace bc
