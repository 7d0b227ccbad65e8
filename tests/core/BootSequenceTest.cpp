// The boot scene from creation to the scene it opens, in process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/Widgets.h"
#include "tests/core/TestGame.h"
#include "core/SoundManager.h"

namespace bc {
namespace {

using testing::TestGame;

// Plays the boot scene step by step in process and checks the scene it opens together with the
// state, save keys, log, audio and backups it leaves. A later start is made by booting once,
// editing save keys and calling relaunch, after which the next boot reads the edited save. Checks
// on labels stop the clock partway through boot, while the others run until the next scene is
// open. textAt returns a marker with the path when a label is missing, so the comparison fails
// with a readable message instead of a crash.
std::string textAt(Game& g, const std::string& path) {
  platform::GameObject* o = g.findPath(path);
  return o && o->getComponent<platform::Text>() ? o->getComponent<platform::Text>()->text : "<missing " + path + ">";
}

// A save as a returning player leaves it: every new-game key plus a language.
void returningPlayer(TestGame& t, std::int32_t age) {
  // Has to run first so that the new-game keys exist; without them the next boot would not see a
  // returning player.
  t.bootThrough();
  t->save().saveInt("Dilimiz", 1);
  t->save().saveInt("AktifAge", age);
  // Ends the first run without booting again, so a test can still change keys before the next boot
  // reads them.
  t.relaunch();
}

// A missing folder counts as 0 backups, and subfolders are not counted.
std::size_t backupCount(const std::filesystem::path& folder) {
  std::size_t n = 0;
  if (std::filesystem::exists(folder))
    for (auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

TEST(Boot, FirstStartOpensTheLanguageChoice) {
  TestGame t{TestGame::Tutorial::Play};
  t->boot();
  EXPECT_EQ(textAt(t.game(), "LoadingCanvas/VersionText"), "Brindlecove v" + t->app().version);
  t.run(1.0);  // past the second step
  // Read back from the save rather than fixed, so the label is compared with whatever number this
  // player was given.
  const std::int32_t id = t->save().loadInt("Playerid");
  EXPECT_EQ(textAt(t.game(), "LoadingCanvas/PlayerIdText"), "User#connect:" + std::to_string(id));
  EXPECT_TRUE(t->ads().initialized());
  EXPECT_EQ(t->state().camera.zoomMultiplier, 0.8f);

  // Brings the total to 4 seconds, past the 3.3 seconds of waits that the next test measures.
  t.run(3.0);
  EXPECT_EQ(t->scenes().activeName(), "Languages");
  const GameState& s = t->state();
  EXPECT_EQ(s.language, 0);
  EXPECT_EQ(s.guideDone, 0) << "a new player gets the tutorial";
  EXPECT_EQ(s.ageMultiplier, 1);
  EXPECT_EQ(s.currentAge, 1);
  EXPECT_EQ(s.money(), 250);
  EXPECT_EQ(s.deviceResolution.x, static_cast<float>(t->screen().width));
  EXPECT_EQ(s.deviceResolution.y, static_cast<float>(t->screen().height));
  EXPECT_FALSE(s.saveDamaged);
  EXPECT_FALSE(t->save().loadBool("insanlargelebilir"));
}

TEST(Boot, TheWaitsTakeAtLeastThreePointThreeSeconds) {
  TestGame t;
  t->boot();
  // Stays negative until a switch is seen, which both ends the loop and lets the assertion below
  // tell a boot that hangs from one that is slow.
  double switchedAt = -1;
  for (int i = 0; i < 600 && switchedAt < 0; ++i) {
    t->step(TestGame::kFrame);
    // A requested load counts as the switch even if the old scene is still active, so the time
    // needed to load the scene is left out.
    if (t->scenes().loadPending() || t->scenes().activeName() != Game::kBootScene) switchedAt = t->time().time;
  }
  ASSERT_GT(switchedAt, 0) << "boot never asked for a scene";
  // The small tolerance absorbs rounding in the summed frame times. The upper limit leaves 0.2
  // seconds for waits that end on the first frame after their time is up.
  EXPECT_GE(switchedAt, 3.3 - 1e-6);
  EXPECT_LT(switchedAt, 3.5) << "no step waits longer than it should";
}

TEST(Boot, MusicStartsOnceOnTheMusicChannel) {
  TestGame t;
  t.bootThrough();
  // Counting matters because the checks in the loop would also pass with no music at all, or with
  // the same clip started twice.
  int plays = 0;
  for (const auto& e : t.audio().events()) {
    if (e.kind != platform::AudioEvent::Kind::Play) continue;
    ++plays;
    EXPECT_EQ(e.source, "SoundManager/musicSource");
    EXPECT_EQ(e.clip, SoundManager::farmMusicClip);
    EXPECT_EQ(e.pitch, 1.0f);
    EXPECT_TRUE(e.loop);
  }
  EXPECT_EQ(plays, 1);
}

TEST(Boot, MusicSwitchedOffIsNotStarted) {
  TestGame t;
  t.bootThrough();
  // For this key 1 means off. The first boot has already played music, so the test also depends on
  // relaunch starting with an empty list of audio events.
  t->save().saveInt("Music", 1);
  t.relaunch();
  t.bootThrough();
  for (const auto& e : t.audio().events()) EXPECT_NE(e.kind, platform::AudioEvent::Kind::Play) << e.clip;
}

TEST(Boot, LaterStartSkipsTheNewGameAndOpensTheFarmOfItsAge) {
  TestGame t;
  returningPlayer(t, 3);
  // Differs from the 250 of a new game, so a boot that wrote the starting keys again would show up
  // in the balance.
  t->save().saveText("Para", "999");
  t->save().saveInt("Playerid", 7);
  t->boot();
  t.run(1.0);
  EXPECT_EQ(textAt(t.game(), "LoadingCanvas/PlayerIdText"), "User#connect:7");
  t.run(3.0);
  EXPECT_EQ(t->scenes().activeName(), "Bolum3");
  EXPECT_EQ(t->state().ageMultiplier, 5);
  EXPECT_EQ(t->state().currentAge, 3);
  EXPECT_EQ(t->state().money(), 999) << "the new-game keys were written again";
  EXPECT_TRUE(t->save().loadBool("insanlargelebilir"));
}

// The two keys disagree on purpose: the guides are marked unfinished, but one bought station is
// enough to set guideDone.
TEST(Boot, AStationBoughtMeansNoTutorial) {
  TestGame t;
  returningPlayer(t, 1);
  t->save().saveInt("AcilanToplamBolge", 1);
  t->save().saveInt("AllGuidesDone", 0);
  t.bootThrough();
  EXPECT_EQ(t->state().guideDone, 1);
}

// Ages below the table play age 1 with multiplier 1, and ages above it play age 7 with multiplier
// 9. The 32-bit extremes catch index arithmetic, such as subtracting 1, done before the range
// check. The log must name the saved value, not the corrected one.
TEST(Boot, AnAgeOutsideTheTablePlaysTheNearestAgeWithItsMultiplier) {
  struct Case {
    std::int32_t saved;
    const char* farm;
    std::int32_t age;
    float multiplier;
  };
  const Case cases[] = {
      {0, "Bolum1", 1, 1}, {-1, "Bolum1", 1, 1}, {INT32_MIN, "Bolum1", 1, 1},
      {9, "Bolum7", 7, 9}, {99, "Bolum7", 7, 9}, {INT32_MAX, "Bolum7", 7, 9},
  };
  for (const Case& c : cases) {
    TestGame t;
    returningPlayer(t, c.saved);
    t.bootThrough();
    EXPECT_EQ(t->scenes().activeName(), c.farm) << c.saved;
    EXPECT_EQ(t->state().currentAge, c.age) << c.saved;
    EXPECT_EQ(t->state().ageMultiplier, c.multiplier) << c.saved;
    EXPECT_TRUE(t->log().contains("AktifAge holds " + std::to_string(c.saved))) << c.saved;
  }
}

// The marker alone must not count as a finished first start: boot has to notice the missing keys
// and fill them in, or the player would begin without money or a cash desk.
TEST(Boot, AStartCutShortAfterTheMarkerIsRepaired) {
  TestGame t;
  t->save().saveInt("ilkkezgirisyaptim", 1);  // the rest never reached the disk
  t.bootThrough();
  EXPECT_EQ(t->state().money(), 250);
  EXPECT_EQ(t->state().cashDeskCount, 1);
  EXPECT_EQ(t->state().currentAge, 1);
  EXPECT_EQ(t->scenes().activeName(), "Languages");
  EXPECT_TRUE(t->log().contains("new-game keys were missing"));
}

TEST(Boot, EachBootMakesOneBackup) {
  TestGame t;
  t.bootThrough();
  // Kept as a copy, since relaunch may replace the save object it came from.
  const auto folder = t->save().backupFolder();
  EXPECT_EQ(backupCount(folder), 1u);
  t.relaunch();
  t.bootThrough();
  EXPECT_EQ(backupCount(folder), 2u);
}

// Removes SQLite's side files too, because a leftover write-ahead log could bring old pages back.
// The pattern is fixed, so each run fails alike; its first bytes, 0 and 239, cannot pass for a
// SQLite header.
void damage(const std::filesystem::path& dir) {
  for (const char* side : {"SaveData.db-wal", "SaveData.db-shm"}) std::filesystem::remove(dir / side);
  std::ofstream f(dir / "SaveData.db", std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 4096; ++i) f.put(static_cast<char>((i * 7919) & 0xff));
}

TEST(Boot, ADamagedSaveWithoutBackupStartsANewGameAndSaysSo) {
  TestGame t;
  damage(t.dir());
  t.bootThrough();
  EXPECT_TRUE(t->state().saveDamaged);
  EXPECT_FALSE(t->state().saveDamageReport.empty());
  EXPECT_TRUE(t->log().contains("Loading: the save file was damaged"));
  EXPECT_EQ(t->scenes().activeName(), "Languages") << "a new game";
  EXPECT_EQ(t->state().money(), 250);
}

// Two backups exist by then, and the one from the very first boot has neither language nor age.
// Restoring that one would open Languages instead of Bolum2, so the scene shows that the newer
// backup was used.
TEST(Boot, ADamagedSaveIsRestoredFromTheBackupOfTheLastBoot) {
  TestGame t;
  returningPlayer(t, 2);
  t.bootThrough();  // this boot's backup holds the language and the age
  ASSERT_EQ(t->scenes().activeName(), "Bolum2");
  t.relaunch();
  damage(t.dir());
  t.bootThrough();
  EXPECT_TRUE(t->state().saveDamaged);
  EXPECT_TRUE(t->log().contains("restored from the backup"));
  EXPECT_EQ(t->scenes().activeName(), "Bolum2");
  EXPECT_EQ(t->state().language, 1);
}

}  // namespace
}  // namespace bc
