/*
 * Breaks save files on disk in known ways and checks what SaveStore makes of them at the next
 * open. The usual path is to fill a store in a SaveTestDir, let its scope end so the file is
 * closed, alter the file, then open the same folder again and compare the open report, the dump,
 * the log and the files left behind. The first two tests share one table of damages, run once with
 * a backup to fall back on and once without. The later tests cover special cases such as leftover
 * write-ahead logs, name clashes and unusable backups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "SaveTestDir.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

using Outcome = SaveOpenReport::Outcome;
namespace fs = std::filesystem;

std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> v(n);
  for (auto& b : v) b = static_cast<std::uint8_t>(rng());
  return v;
}

// Each damage turns a closed, healthy save file into a bad one.
struct Damage {
  const char* name;
  std::function<void(const fs::path& db)> apply;
  const char* reasonFragment;  // what the log must say about it
};

// The cases reach different depths: the first fail on size or header, while the last has the right
// application id and version and fails on its tables alone. A damage added here runs in both
// table-driven tests.
std::vector<Damage> damages() {
  return {
      {"empty", [](const fs::path& db) { fs::resize_file(db, 0); }, "empty"},
      {"truncated_to_half",
       [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2 / 4096 * 4096); }, "truncated"},
      {"truncated_mid_page", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) - 1000); }, "truncated"},
      {"random_bytes", [](const fs::path& db) { writeBytes(db, randomBytes(16384, 1)); }, "not an SQLite database"},
      {"scrambled_pages",
       [](const fs::path& db) {
         // A valid header over garbage pages: only SQLite's own check can tell.
         auto bytes = readBytes(db);
         auto noise = randomBytes(bytes.size(), 2);
         // Page 1 with its header stays, and noise starts at byte 4096, so the file must be longer
         // than that. The 400 entries from fill() see to it.
         std::copy(noise.begin() + 4096, noise.end(), bytes.begin() + 4096);
         writeBytes(db, bytes);
       },
       "integrity check"},
      {"foreign_sqlite_file",
       [](const fs::path& db) {
         fs::remove(db);
         rawSql(db, "CREATE TABLE notes(x); INSERT INTO notes VALUES('hello');");
       },
       "another application"},
      {"other_schema_version",
       [](const fs::path& db) {
         fs::remove(db);
         rawSql(db, "PRAGMA application_id = 1111708502; PRAGMA user_version = 7; CREATE TABLE entries(k);");
       },
       "schema version 7"},
      {"our_ids_other_tables",
       [](const fs::path& db) {
         fs::remove(db);
         // Id and version are both the expected ones here, unlike version 7 above, so the
         // one-column entries table has to be caught by a look at the layout itself.
         rawSql(db, "PRAGMA application_id = 1111708502; PRAGMA user_version = 1; CREATE TABLE entries(k);");
       },
       "not the save layout"},
  };
}

// Enough entries that the file spans many pages, so truncation cuts real data.
void fill(SaveStore& s, const std::string& tagValue) {
  // A second call overwrites the same 400 keys: Key7 goes from old7 to new7. A restored backup
  // therefore differs from the lost save in values, not in keys.
  for (int k = 0; k < 400; ++k) s.saveText("Key" + std::to_string(k), tagValue + std::to_string(k));
  s.saveList("tumhayvanlar", {tagValue + "Inek", tagValue + "Koyun"});
}

TEST(SaveStoreDamage, ADamagedFileIsMovedAsideAndTheNewestBackupRestored) {
  for (const auto& d : damages()) {
    SCOPED_TRACE(d.name);
    SaveTestDir dir;
    std::string backupContent;
    {
      SaveStore s(dir.options());
      fill(s, "old");
      ASSERT_TRUE(s.makeBackup());
      backupContent = dump(s);
      fill(s, "new");  // after the backup: lost with the damaged file
    }
    d.apply(dir.db());
    const auto damagedBytes = readBytes(dir.db());
    // Emptied so that the fragments searched for below can only come from the open that follows.
    dir.log.clear();

    SaveStore s(dir.options());
    const auto& r = s.openReport();
    EXPECT_EQ(r.outcome, Outcome::RestoredFromBackup) << r.message;
    EXPECT_TRUE(r.damaged());
    // The exact name can be expected only because the time stamp in it does not follow the real
    // clock.
    EXPECT_EQ(r.movedAsidePath, (dir.dir() / "SaveData.damaged-20261222T100000Z.db").string());
    EXPECT_EQ(readBytes(r.movedAsidePath), damagedBytes) << "the damaged file must be kept as it was";
    ASSERT_FALSE(r.restoredFrom.empty());
    EXPECT_EQ(fs::path(r.restoredFrom).parent_path(), s.backupFolder());
    EXPECT_EQ(dump(s), backupContent);

    const std::string log = dir.joinedLog();
    EXPECT_NE(log.find(d.reasonFragment), std::string::npos) << log;
    EXPECT_NE(log.find("moved it to " + r.movedAsidePath), std::string::npos) << log;
    EXPECT_NE(log.find("restored the save from backup " + r.restoredFrom), std::string::npos) << log;
    EXPECT_NE(r.message.find(r.movedAsidePath), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(r.restoredFrom), std::string::npos) << r.message;

    // The restored store works and is clean on the next start.
    s.saveInt("After", 1);
    SaveStore again(dir.options());
    EXPECT_EQ(again.openReport().outcome, Outcome::Opened);
    EXPECT_EQ(again.loadInt("After"), 1);
  }
}

// The same damages, but makeBackup() is not called, so there is nothing to restore. The damaged
// file must still be kept byte for byte, and the store must come up empty and take saves.
TEST(SaveStoreDamage, WithoutABackupADamagedFileStartsANewGame) {
  for (const auto& d : damages()) {
    SCOPED_TRACE(d.name);
    SaveTestDir dir;
    {
      SaveStore s(dir.options());
      fill(s, "v");
    }
    d.apply(dir.db());
    const auto damagedBytes = readBytes(dir.db());
    dir.log.clear();

    SaveStore s(dir.options());
    const auto& r = s.openReport();
    EXPECT_EQ(r.outcome, Outcome::NewAfterDamage) << r.message;
    EXPECT_TRUE(r.restoredFrom.empty());
    EXPECT_EQ(readBytes(r.movedAsidePath), damagedBytes);
    EXPECT_TRUE(s.entries().empty());
    EXPECT_TRUE(s.lists().empty());
    const std::string log = dir.joinedLog();
    EXPECT_NE(log.find("moved it to " + r.movedAsidePath), std::string::npos) << log;
    EXPECT_NE(log.find("no usable backup; started a new empty save"), std::string::npos) << log;
    s.saveInt("CRYSTAL", 20);
    SaveStore again(dir.options());
    EXPECT_EQ(again.openReport().outcome, Outcome::Opened);
    EXPECT_EQ(again.loadInt("CRYSTAL"), 20);
  }
}

TEST(SaveStoreDamage, AnEarlierDamagedFileOfTheSameSecondIsNeverOverwritten) {
  SaveTestDir dir;
  { SaveStore s(dir.options()); }
  const auto earlier = dir.dir() / "SaveData.damaged-20261222T100000Z.db";
  // Takes the very name the next move would choose, which pushes the store on to the -2 suffix
  // expected below.
  writeBytes(earlier, {'o', 'l', 'd'});
  fs::resize_file(dir.db(), 0);

  SaveStore s(dir.options());
  EXPECT_EQ(s.openReport().movedAsidePath, (dir.dir() / "SaveData.damaged-20261222T100000Z-2.db").string());
  EXPECT_EQ(readBytes(earlier), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(fs::exists(s.openReport().movedAsidePath));
}

TEST(SaveStoreDamage, TheWriteAheadLogOfADamagedFileGoesWithIt) {
  SaveTestDir dir;
  { SaveStore s(dir.options()); }
  writeBytes(dir.db(), randomBytes(8192, 3));
  const auto wal = randomBytes(5000, 4);
  // SQLite pairs a log with its database by name, so a log left here would end up beside the new
  // save. It has to follow the damaged file and take that file's new name plus -wal.
  writeBytes(dir.db().string() + "-wal", wal);

  SaveStore s(dir.options());
  const auto& moved = s.openReport().movedAsidePath;
  EXPECT_EQ(readBytes(moved + "-wal"), wal);
  EXPECT_EQ(s.openReport().outcome, Outcome::NewAfterDamage);
  s.saveInt("Check", 1);
  SaveStore again(dir.options());
  EXPECT_EQ(again.openReport().outcome, Outcome::Opened);
  // The whole dump is this one line, so nothing from the old file or its log reached the new save.
  EXPECT_EQ(dump(again), "Check = int 1\n");
}

TEST(SaveStoreDamage, ABadNewestBackupIsSkippedForTheNextOne) {
  SaveTestDir dir;
  {
    SaveStore s(dir.options());
    s.saveInt("Generation", 1);
    ASSERT_TRUE(s.makeBackup());
    s.saveInt("Generation", 2);
    ASSERT_TRUE(s.makeBackup());
  }
  SaveStore probe(dir.options());
  const auto folder = probe.backupFolder();
  std::vector<fs::path> backups(fs::directory_iterator(folder), {});
  // Directory order is unspecified. Sorting puts the newest last, which holds as long as backup
  // names sort in the order they were made.
  std::sort(backups.begin(), backups.end());
  ASSERT_EQ(backups.size(), 2u);
  fs::resize_file(backups[1], 100);  // the newest
  fs::resize_file(dir.db(), 0);
  dir.log.clear();

  SaveStore s(dir.options());
  EXPECT_EQ(s.openReport().outcome, Outcome::RestoredFromBackup);
  EXPECT_EQ(s.openReport().restoredFrom, backups[0].string());
  EXPECT_EQ(s.loadInt("Generation"), 1);
  EXPECT_NE(dir.joinedLog().find("backup " + backups[1].string() + " is not usable"), std::string::npos)
      << dir.joinedLog();
}

TEST(SaveStoreDamage, BackupsKeepTheNewestThreeAndEachOneIsAWorkingSave) {
  SaveTestDir dir;
  SaveStore s(dir.options());
  for (int gen = 1; gen <= 5; ++gen) {
    s.saveInt("Generation", gen);
    ASSERT_TRUE(s.makeBackup());
  }
  std::vector<fs::path> backups(fs::directory_iterator(s.backupFolder()), {});
  std::sort(backups.begin(), backups.end());
  ASSERT_EQ(backups.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(backups[k].string());
    SaveTestDir other;
    // The backup is copied alone, with no log beside it, so an outcome of Opened shows that it is
    // complete by itself.
    fs::copy_file(backups[k], other.db());
    SaveStore restored(other.options());
    EXPECT_EQ(restored.openReport().outcome, Outcome::Opened);
    // Five backups with three kept leave generations 3, 4 and 5: k = 0 must hold 3 and k = 2 must
    // hold 5.
    EXPECT_EQ(restored.loadInt("Generation"), 3 + k);
  }
}

TEST(SaveStoreDamage, AFileShorterThanItsHeaderIsFineWhileItsLogHoldsThePages) {
  // What a kill in the middle of a checkpoint leaves: the new header is on
  // disk, the pages it counts are not yet, and the WAL still has them all.
  SaveTestDir live, copy;
  std::string content;
  {
    SaveStore s(live.options());
    fill(s, "v");
    content = dump(s);
    // Both copies are taken while s is still open, because a clean close folds the log into the
    // file and removes it.
    fs::copy_file(s.path(), copy.db());
    fs::copy_file(s.path().string() + "-wal", copy.db().string() + "-wal");
  }
  auto bytes = readBytes(copy.db());
  ASSERT_GE(bytes.size(), 4096u);
  // SQLite trusts the page count at bytes 28 to 31 only when the change counter at 24 equals the
  // number at 92. Without that match the edit below would be ignored and the test would prove
  // nothing.
  ASSERT_TRUE(std::equal(bytes.begin() + 24, bytes.begin() + 28, bytes.begin() + 92)) << "header size not in force";
  // The count is big-endian, so these bytes read as 200. At 4096 bytes a page, the header then
  // claims 819200 bytes.
  bytes[28] = 0, bytes[29] = 0, bytes[30] = 0, bytes[31] = 200;  // 200 pages, far beyond the file
  writeBytes(copy.db(), bytes);

  SaveStore s(copy.options());
  EXPECT_EQ(s.openReport().outcome, Outcome::Opened) << s.openReport().message;
  EXPECT_EQ(dump(s), content);
}

TEST(SaveStoreDamage, AMissingFileIsANewSaveAndItsLeftoverLogIsDropped) {
  SaveTestDir dir;
  writeBytes(dir.db().string() + "-wal", randomBytes(4096, 5));
  SaveStore s(dir.options());
  EXPECT_EQ(s.openReport().outcome, Outcome::Created);
  EXPECT_FALSE(s.openReport().damaged());
  EXPECT_TRUE(s.entries().empty());
  EXPECT_NE(dir.joinedLog().find("left without its save file"), std::string::npos) << dir.joinedLog();
}

TEST(SaveStoreDamage, AFolderThatCannotBeMadeThrowsInsteadOfPretending) {
  SaveTestDir dir;
  // A regular file stands where a parent folder is needed, so making the folder below it fails
  // whatever rights the user has.
  writeBytes(dir.dir() / "plainfile", {'x'});
  SaveStoreOptions o = dir.options();
  o.dataDir = dir.dir() / "plainfile" / "save";
  EXPECT_THROW(SaveStore s(o), SaveStoreError);
}

}  // namespace
}  // namespace bc::platform::testing
