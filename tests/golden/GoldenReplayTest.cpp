// Four minutes of a new game played in the window (scripts/record-golden),
// replayed without a display: it must end in the state hash checked in beside
// the recording, so that any change to what the simulation does fails here at
// once. A change that moves the hash on purpose records the session again in
// the same commit and says why (README, "The golden replay").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lib/ReplayPlayer.h"
#include "app/lib/StateDump.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const fs::path kGolden = fs::path(__FILE__).parent_path();

std::string readHashFile() {
  std::ifstream in(kGolden / "first-minutes.hash");
  std::string hash;
  in >> hash;
  return hash;
}

// What the session did, read from the game's state (the keys of the `state`
// query) frame by frame.
struct Story {
  bool choseEnglish = false;
  long boughtAt = -1;               // the first station
  double moneyAfterPurchase = 0;
  float processSecondsAtPurchase = 0;
  long starvedAt = -1;              // the pen had no food left
  long carrierSentAt = -1;          // a carrier left the barn
  long fedAt = -1;                  // food came again
  long upgradePanelOpenedAt = -1, upgradePanelClosedAt = -1;
  long listAfterPanelAt = -1;       // the purchase list opened again after the panel closed
  json last;                        // the state after the last frame
};

void follow(Game& game, long frame, Story& s) {
  json st = StateDump::state(game);
  if (st["Language"] == 1) s.choseEnglish = true;
  const json& stations = st["stations"];
  if (!stations.empty()) {
    const json& pen = stations[0];
    if (s.boughtAt < 0) {
      s.boughtAt = frame;
      s.moneyAfterPurchase = st["Para"].get<double>();
      s.processSecondsAtPurchase = pen["BirislemKacSaniyeSuruyor"].get<float>();
    }
    if (s.starvedAt < 0 && pen["isdead"] == true && pen["Hp"] == 0) s.starvedAt = frame;
    if (s.starvedAt >= 0 && s.fedAt < 0 && pen["Hp"].get<int>() > 0) s.fedAt = frame;
  }
  if (s.carrierSentAt < 0 && st["tasiyanTasiyici"].get<int>() > 0) s.carrierSentAt = frame;
  platform::GameObject* panel = game.findPath("UpgradeCanvas/UpgradeStationCanvas");
  const bool panelShown = panel && panel->activeInHierarchy() && st["PageAcildi"] == true;
  if (panelShown && s.upgradePanelOpenedAt < 0) s.upgradePanelOpenedAt = frame;
  if (!panelShown && s.upgradePanelOpenedAt >= 0 && s.upgradePanelClosedAt < 0) s.upgradePanelClosedAt = frame;
  platform::GameObject* list = game.findPath("UpgradeCanvas/BuyStationList");
  if (s.upgradePanelClosedAt >= 0 && s.listAfterPanelAt < 0 && list && list->activeInHierarchy())
    s.listAfterPanelAt = frame;
  s.last = std::move(st);
}

TEST(GoldenReplay, FirstMinutesEndInTheCheckedInStateAndPlayWhatTheyClaim) {
  const std::string expected = readHashFile();
  ASSERT_EQ(expected.size(), 64u) << "no hash in " << (kGolden / "first-minutes.hash");
  std::ifstream in(kGolden / "first-minutes.replay");
  ASSERT_TRUE(in) << "no recording in " << kGolden;

  testing::TempDir dir("bc-golden");
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path;
  Story story;
  long frame = 0;
  const ReplayResult r = ReplayPlayer::play(o, in, {}, [&](Game& g) { follow(g, ++frame, story); });

  EXPECT_EQ(r.hash, expected) << "the simulation no longer plays this session as it was recorded; if that is "
                                 "meant, record it again (scripts/record-golden) and say why";
  EXPECT_EQ(r.recordedHash, expected) << "the hash file and the recording's own final hash disagree: the pair "
                                         "is replaced together, by recording again";

  // What the recording claims to hold, so that a new recording cannot lose it.
  const long minutes3 = 3 * 60 * 60, minutes5 = 5 * 60 * 60;
  EXPECT_GE(r.frames, minutes3);
  EXPECT_LE(r.frames, minutes5);
  EXPECT_TRUE(story.choseEnglish) << "the player chose English on the language screen";
  ASSERT_GE(story.boughtAt, 0) << "the first station was bought";
  EXPECT_EQ(story.last["scene"], "Bolum1");
  EXPECT_EQ(story.last["AcilanToplamBolge"], 1);
  ASSERT_GE(story.starvedAt, 0) << "the pen ran out of food";
  EXPECT_GT(story.carrierSentAt, story.starvedAt) << "the barn was tapped once the pen was out of food";
  EXPECT_GT(story.fedAt, story.carrierSentAt) << "and its carrier brought food to the pen";
  ASSERT_GE(story.upgradePanelOpenedAt, 0) << "the station's upgrade panel was opened";
  EXPECT_GT(story.upgradePanelClosedAt, story.upgradePanelOpenedAt) << "and closed again";
  EXPECT_GT(story.listAfterPanelAt, story.upgradePanelClosedAt)
      << "after the panel closed the farm took taps again: the central building opened its list";
  EXPECT_LT(story.last["stations"][0]["BirislemKacSaniyeSuruyor"].get<float>(), story.processSecondsAtPurchase)
      << "a worker-training step was bought in the panel";
  EXPECT_GT(story.last["HizmetverileninsanSayisi"].get<int>(), 3) << "visitors were served";
  EXPECT_GT(story.last["SimdiyeKadarKazanilanPara"].get<double>(), 0) << "and paid";
  EXPECT_GT(story.last["Para"].get<double>(), story.moneyAfterPurchase) << "the farm earned more than it spent since";
}

}  // namespace
}  // namespace bc
