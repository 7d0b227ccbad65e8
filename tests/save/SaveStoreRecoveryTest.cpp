// Starts where the last run left something odd beside or instead of a good
// save: the game must open the newest good data it has, and keep what it
// found, untouched, for whoever looks into it later.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SaveTestDir.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

using Outcome = SaveOpenReport::Outcome;
namespace fs = std::filesystem;

std::string wal(const fs::path& db) { return db.string() + "-wal"; }

void fill(SaveStore& s, const std::string& tag, int from, int to) {
  for (int k = from; k < to; ++k) s.saveText("Key" + std::to_string(1000 + k), tag + std::to_string(k));
}

TEST(SaveStoreRecovery, AStaleLogBesideANewerGoodSaveIsSetAsideAsFoundAndTheNewerDataKept) {
  SaveTestDir dir;
  { SaveStore s(dir.options()); fill(s, "a", 0, 300); }  // on disk in full, log folded in
  std::vector<std::uint8_t> staleLog;
  std::string newer;
  {
    SaveStore s(dir.options());
    s.saveText("Para", "250");
    fill(s, "b", 0, 20);
    staleLog = readBytes(wal(dir.db()));  // a copy of the folder taken now
    s.saveText("Para", "40");
    s.saveInt("SatinAlinanBolge3", 1);
    s.saveInt("Managersayisi3", 2);
    fill(s, "c", 0, 300);
    fill(s, "d", 300, 600);
    newer = dump(s);
  }
  ASSERT_FALSE(fs::exists(wal(dir.db()))) << "a clean close leaves no log";
  ASSERT_GT(staleLog.size(), 0u);
  const auto fileAsFound = readBytes(dir.db());
  writeBytes(wal(dir.db()), staleLog);
  dir.log.clear();

  {
    SaveStore s(dir.options());
    const auto& r = s.openReport();
    EXPECT_EQ(r.outcome, Outcome::SetLogAside) << r.message;
    EXPECT_EQ(dump(s), newer);
    EXPECT_EQ(s.loadText("Para"), "40");
    ASSERT_FALSE(r.movedAsidePath.empty());
    EXPECT_EQ(readBytes(r.movedAsidePath), fileAsFound) << "the file is kept as it was found";
    EXPECT_EQ(readBytes(r.movedAsidePath + "-wal"), staleLog) << "and its log beside it, as found";
    EXPECT_EQ(readBytes(dir.db()), fileAsFound) << "nothing was folded into the good file";
    EXPECT_NE(dir.joinedLog().find("does not fit"), std::string::npos) << dir.joinedLog();
  }
  SaveStore again(dir.options());
  EXPECT_EQ(again.openReport().outcome, Outcome::Opened) << again.openReport().message;
  EXPECT_EQ(dump(again), newer);
}

TEST(SaveStoreRecovery, ADamagedFileAndItsLogAreMovedAsideExactlyAsFound) {
  // The log fits the file, but the file is bad on its own too: both go aside
  // untouched, and the backup comes back.
  SaveTestDir dir;
  std::string backedUp;
  std::vector<std::uint8_t> log, file;
  {
    SaveStore s(dir.options());
    fill(s, "a", 0, 300);
    ASSERT_TRUE(s.makeBackup());
    backedUp = dump(s);
    fill(s, "b", 0, 50);
    log = readBytes(wal(dir.db()));
    file = readBytes(dir.db());
  }
  std::fill(file.begin() + 4096, file.end(), 0x5a);
  writeBytes(dir.db(), file);
  writeBytes(wal(dir.db()), log);

  SaveStore s(dir.options());
  const auto& r = s.openReport();
  EXPECT_EQ(r.outcome, Outcome::RestoredFromBackup) << r.message;
  EXPECT_EQ(readBytes(r.movedAsidePath), file);
  EXPECT_EQ(readBytes(r.movedAsidePath + "-wal"), log);
  EXPECT_EQ(dump(s), backedUp);
}

// Swaps one key of a leaf cell for one that sorts elsewhere: every page is
// well formed, only the order of the rows is wrong.
void putARowOutOfOrder(const fs::path& db) {
  auto bytes = readBytes(db);
  const std::string key = "Key1201";
  auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
  ASSERT_NE(at, bytes.end());
  ASSERT_EQ(std::search(at + 1, bytes.end(), key.begin(), key.end()), bytes.end()) << "the key must sit in one cell";
  at[4] = '9';  // Key1901, among Key1200 and Key1202
  writeBytes(db, bytes);
}

TEST(SaveStoreRecovery, ARowOutOfKeyOrderIsDamageAndTheNewestGoodBackupIsRestored) {
  SaveTestDir dir;
  std::string backedUp;
  {
    SaveStore s(dir.options());
    fill(s, "v", 0, 400);
    s.saveInt("SatinAlinanBolge3", 1);
    ASSERT_TRUE(s.makeBackup());
    backedUp = dump(s);
  }
  putARowOutOfOrder(dir.db());
  // The quick check alone would pass this file.
  std::string quick;
  {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(dir.db().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW) quick = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(raw);
  }
  ASSERT_EQ(quick, "ok");

  SaveStore s(dir.options());
  EXPECT_EQ(s.openReport().outcome, Outcome::RestoredFromBackup) << s.openReport().message;
  EXPECT_EQ(dump(s), backedUp);
  EXPECT_NE(s.openReport().message.find("order"), std::string::npos) << s.openReport().message;
}

TEST(SaveStoreRecovery, DamageFoundWhileBackingUpIsRepairedAtOnce) {
  // The file went bad while the game ran: the backup's check sees it, and
  // the game must not play on (and back up) the damaged file.
  SaveTestDir dir;
  std::string backedUp;
  {
    SaveStore s(dir.options());
    fill(s, "v", 0, 400);
    ASSERT_TRUE(s.makeBackup());
    backedUp = dump(s);
  }
  SaveStore s(dir.options());
  ASSERT_EQ(s.openReport().outcome, Outcome::Opened);
  putARowOutOfOrder(dir.db());
  // Another writer's commit makes the store read the file afresh.
  rawSql(dir.db(), "PRAGMA user_version = 1");
  EXPECT_FALSE(s.makeBackup());
  EXPECT_EQ(s.openReport().outcome, Outcome::RestoredFromBackup) << s.openReport().message;
  EXPECT_EQ(dump(s), backedUp);
  std::vector<fs::path> backups(fs::directory_iterator(s.backupFolder()), {});
  EXPECT_EQ(backups.size(), 1u) << "no backup of the damaged file";
}

TEST(SaveStoreRecovery, AMissingSaveWithGoodBackupsRestoresTheNewest) {
  struct Case {
    const char* name;
    // What the last run left: the save is gone in every case.
    std::function<void(SaveTestDir&)> leave;
  };
  const Case cases[] = {
      {"file_alone_lost", [](SaveTestDir& d) { fs::remove(d.db()); }},
      {"restore_cut_short",
       [](SaveTestDir& d) {
         // The damaged file went aside, the copy of the backup was half written.
         fs::rename(d.db(), d.dir() / "SaveData.damaged-20261222T090000Z.db");
         writeBytes(d.dir() / "SaveData.db.restore", {'S', 'Q', 'L'});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTestDir dir;
    std::string newest;
    {
      SaveStore s(dir.options());
      s.saveInt("Generation", 1);
      ASSERT_TRUE(s.makeBackup());
      s.saveInt("Generation", 2);
      s.saveInt("SatinAlinanBolge3", 1);
      ASSERT_TRUE(s.makeBackup());
      newest = dump(s);
      s.saveInt("Generation", 3);
    }
    c.leave(dir);

    SaveStore s(dir.options());
    EXPECT_EQ(s.openReport().outcome, Outcome::RestoredFromBackup) << s.openReport().message;
    EXPECT_TRUE(s.openReport().damaged()) << "the player is told";
    EXPECT_EQ(dump(s), newest);
    EXPECT_FALSE(fs::exists(dir.dir() / "SaveData.db.restore"));
    SaveStore again(dir.options());
    EXPECT_EQ(again.openReport().outcome, Outcome::Opened);
    EXPECT_EQ(again.loadInt("Generation"), 2);
  }
}

TEST(SaveStoreRecovery, AMissingSaveWhoseBackupsAreAllBadStartsANewGameAndSaysSo) {
  SaveTestDir dir;
  fs::path backup;
  {
    SaveStore s(dir.options());
    s.saveInt("Generation", 1);
    ASSERT_TRUE(s.makeBackup());
    backup = *fs::directory_iterator(s.backupFolder());
  }
  fs::resize_file(backup, 100);
  fs::remove(dir.db());
  SaveStore s(dir.options());
  EXPECT_EQ(s.openReport().outcome, Outcome::NewAfterDamage) << s.openReport().message;
  EXPECT_TRUE(s.entries().empty());
}

}  // namespace
}  // namespace bc::platform::testing
