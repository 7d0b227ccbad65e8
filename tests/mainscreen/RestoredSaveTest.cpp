// A save file found damaged at start: the main screen tells the player once
// which backup the game restored and when it was made (or that a new farm
// began), in every language; the next start, with a sound file, says nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "MainScreenRig.h"
#include "app/lib/ScriptRunner.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "platform/SaveTypes.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/TempDir.h"
#include "ui/RestoredSaveNotice.h"

namespace bc {
namespace {

namespace fs = std::filesystem;
using platform::SaveOpenReport;
using testing::MainScreenRig;

const std::string kNotice = std::string(RestoredSaveNotice::kCanvasName) + "/" + RestoredSaveNotice::kPanelName;

// Bytes that are no SQLite database: the opener moves the file aside.
void damage(const fs::path& db) {
  std::ofstream out(db, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 16384; ++i) out.put(static_cast<char>((i * 7919 + 13) & 0xff));
}

SaveOpenReport report(SaveOpenReport::Outcome outcome, const std::string& from = {}) {
  SaveOpenReport r;
  r.outcome = outcome;
  r.restoredFrom = from;
  return r;
}

TEST(RestoredSave, TheNoticeSaysWhichBackupFromWhenOrThatANewFarmBegan) {
  MainScreenRig rig;
  const Lang& lang = rig.game->lang();
  using O = SaveOpenReport::Outcome;
  const std::string backup = "/data/backups/SaveData.backup-000012-20261222T093000Z.db";
  struct Case {
    const char* name;
    SaveOpenReport report;
    std::string text;
  };
  const Case cases[] = {
      {"Restored", report(O::RestoredFromBackup, backup),
       "Your save file was damaged, so the game restored backup 12, made on 2026-12-22 09:30 UTC. Anything played "
       "after that backup is lost."},
      {"RestoredFromAStrangeName", report(O::RestoredFromBackup, "/data/old.db"),
       "Your save file was damaged, so the game restored backup old.db, made on ?. Anything played after that "
       "backup is lost."},
      {"NewAfterDamage", report(O::NewAfterDamage), lang.Get(LangTable::English, RestoredSaveNotice::kLostKey)},
      {"SoundFile", report(O::Opened), ""},
      {"FirstStart", report(O::Created), ""},
      {"StaleLogSetAside", report(O::SetLogAside), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RestoredSaveNotice::message(lang, c.report), c.text) << c.name;

  // Every language names the backup and its time.
  for (const LangTable t :
       {LangTable::English, LangTable::Spanish, LangTable::French, LangTable::Turkish, LangTable::German}) {
    rig.game->lang().select(t);
    const std::string text = RestoredSaveNotice::message(lang, report(O::RestoredFromBackup, backup));
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("12"), std::string::npos);
    EXPECT_NE(text.find("2026-12-22 09:30 UTC"), std::string::npos);
    EXPECT_EQ(text.find('{'), std::string::npos) << "a placeholder left unfilled";
  }
}

TEST(RestoredSave, IsToldOnceUntilTappedAwayAndNotOnTheNextFarmOrTheNextStart) {
  MainScreenRig rig;
  rig.save().saveInt(keys::crystals, 33);
  ASSERT_TRUE(rig.save().makeBackup());
  rig.frames(2);
  EXPECT_EQ(rig.at(kNotice), nullptr) << "a sound save has nothing to tell";

  rig.game.reset();
  damage(rig.dir() / "SaveData.db");
  rig.relaunch();
  rig.frames(1);
  ASSERT_NE(rig.at(kNotice), nullptr);
  ASSERT_TRUE(rig.at(kNotice)->activeInHierarchy());
  EXPECT_NE(rig.text(kNotice + "/Text").find("backup 1, made on 2026-12-22 10:00 UTC"), std::string::npos)
      << rig.text(kNotice + "/Text");
  EXPECT_EQ(rig.save().loadInt(keys::crystals), 33) << "the backup's values are back";
  // The farm under it still takes the page buttons' taps.
  rig.run(3);
  ASSERT_TRUE(testing::ScreenClicks::click(*rig.game, kNotice + "/Tamam"));
  rig.frames(1);
  EXPECT_FALSE(rig.at(kNotice)->activeInHierarchy());

  // The next farm of the same run does not tell it again.
  rig.game->scenes().loadImmediate("Main");
  rig.frames(2);
  EXPECT_EQ(rig.at(kNotice), nullptr);
  // Nor does the next start, which finds a sound file.
  rig.relaunch();
  rig.frames(2);
  EXPECT_EQ(rig.at(kNotice), nullptr);
}

// The whole game: boot, the first farm, a restart onto a damaged file.
TEST(RestoredSave, APlayerRestartingOntoADamagedSaveIsToldOnceAndKeepsTheBackupsFarm) {
  testing::TempDir dir("bc-restoredsave");
  bool damageNext = false;
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path;
  o.seed = 4;
  ScriptRunner play(o, out, [&](Game&) {
    if (damageNext) damage(dir.path / "SaveData.db");
    damageNext = false;
  });
  auto sh = [&](const std::string& s) { play.run(ScriptRunner::parse(s, "play"), "play"); };
  auto noticeShown = [&] {
    platform::GameObject* n = play.game().findPath(kNotice);
    return n && n->activeInHierarchy();
  };
  sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(play.game().scenes().activeName(), "Bolum1");
  const std::string list = "UpgradeCanvas/BuyStationList";
  sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
     "/Kapat\nrun 2\n");
  // The next start backs up the farm with its station.
  sh("clock 2026-12-22T11:15:00Z\nrestart\nrun 8\n");
  EXPECT_FALSE(noticeShown());

  damageNext = true;
  sh("restart\nrun 8\n");
  ASSERT_EQ(play.game().scenes().activeName(), "Bolum1");
  ASSERT_TRUE(noticeShown());
  out.str("");
  sh("text " + kNotice + "/Text\n");
  const std::string told = nlohmann::json::parse(out.str())["text"].get<std::string>();
  EXPECT_NE(told.find("backup 2, made on 2026-12-22 11:15 UTC"), std::string::npos) << told;
  auto* first = static_cast<AnimalStation*>(play.game().componentsOfType(AnimalStation::kTypeName, false).at(0));
  EXPECT_TRUE(first->isBought) << "the restored backup holds the bought station";
  sh("tap " + kNotice + "/Tamam\nrun 1\n");
  EXPECT_FALSE(noticeShown());
  // The hour and a quarter away is paid as a player takes it, then the farm
  // takes taps again.
  if (platform::GameObject* welcome = play.game().findPath("OfflineEarnings/OfflineUi");
      welcome && welcome->activeInHierarchy())
    sh("press OfflineEarnings/OfflineUi/Collect\nrun 1\n");
  sh("tap Farm/MerkezUpgrades\nrun 0.5\n");
  EXPECT_TRUE(play.game().state().panelOpen);
  sh("press " + list + "/Kapat\nrun 2\n");

  sh("restart\nrun 8\n");
  EXPECT_FALSE(noticeShown()) << "told once: the next start finds a sound file";
  EXPECT_TRUE(play.game().panels().invariantBreaks().empty());
}

}  // namespace
}  // namespace bc
