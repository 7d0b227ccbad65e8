// A batch plays its farms on threads of their own: each must end exactly as
// the same seed played alone (nothing shared between games), the seeds must
// really differ, and the joint pacing files must carry every farm.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/lib/AutoplayBatch.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

TEST(AutoplayBatch, EveryFarmOnItsThreadEndsAsTheSameSeedAloneAndThePlotsCarryEveryFarm) {
  testing::TempDir data("bc-batch");
  testing::TempDir out("bc-batch-out");
  GameOptions options;
  options.seed = 40;
  options.skipTutorial = true;  // as the command line's batches play
  options.ratingAnswered = true;
  AutoplaySettings settings;
  settings.minutes = 2;
  const AutoplayBatch batch = AutoplayBatch::run(options, settings, 3, data.path, out.path);
  ASSERT_EQ(batch.farms.size(), 3u);

  std::set<std::string> hashes;
  for (std::size_t i = 0; i < batch.farms.size(); ++i) {
    const auto& farm = batch.farms[i];
    EXPECT_EQ(farm.seed, 40u + i);
    EXPECT_TRUE(farm.session.report.ok()) << farm.session.report.failure;
    EXPECT_FALSE(farm.session.hash.empty());
    hashes.insert(farm.session.hash);
  }
  EXPECT_EQ(hashes.size(), 3u) << "different seeds play different farms";

  // The middle farm again, alone on this thread in a fresh folder.
  testing::TempDir alone("bc-batch-alone");
  GameOptions one = options;
  one.seed = 41;
  one.dataDir = alone.path;
  const AutoplaySession solo = AutoplaySession::play(one, settings, nullptr);
  EXPECT_EQ(solo.hash, batch.farms[1].session.hash);
  EXPECT_EQ(solo.report.served, batch.farms[1].session.report.served);

  std::ifstream csv(out.path / "pacing-farms.csv");
  std::string header;
  std::getline(csv, header);
  EXPECT_EQ(header, "seed," + PacingLog::csvHeader());
  std::map<std::string, int> rowsPerSeed;
  for (std::string row; std::getline(csv, row);) ++rowsPerSeed[row.substr(0, row.find(','))];
  for (const auto& farm : batch.farms)
    EXPECT_EQ(rowsPerSeed[std::to_string(farm.seed)], static_cast<int>(farm.session.log.samples().size()))
        << "seed " << farm.seed;
  std::ifstream svg(out.path / "pacing-farms.svg");
  const std::string picture((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  for (const auto& farm : batch.farms)
    EXPECT_NE(picture.find("seed " + std::to_string(farm.seed)), std::string::npos) << "a legend line per farm";
}

}  // namespace
}  // namespace bc
