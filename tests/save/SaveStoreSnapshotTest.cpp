/*
 * Tests moving a whole save as bytes: snapshotBytes() exports a live store and replaceFromBytes()
 * puts such bytes in place of another store's content. The first test follows the good path from
 * source to target, including the backup made of the replaced content and a reopen afterwards. The
 * second feeds in a table of bad inputs, some cut from a good snapshot and some crafted with raw
 * SQL, and checks that the live store keeps its content and goes on working.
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

// Covers all four value types, a text that looks like a number, non-ASCII text and an empty list,
// so a loss in any of these shows up in the dump.
void fillA(SaveStore& s) {
  s.saveText("Para", "1E+20");
  s.saveInt("CRYSTAL", 77);
  s.saveFloat("reklamyuzdesi", 112.5f);
  s.saveBool("gunlukgorevtamamlandi", true);
  s.saveText("PlayerBusinessName", "Güneşli Çiftlik");
  s.saveList("tumhayvanlar", {"Inek", "Koyun"});
  s.saveList("sulakalanhayvan", {});
}

std::size_t backupCount(const SaveStore& s) {
  std::error_code ec;
  // The backup folder may not exist before the first backup, and a directory_iterator on a missing
  // folder throws, so that case counts as zero.
  if (!fs::exists(s.backupFolder(), ec)) return 0;
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(s.backupFolder()), {}));
}

// Builds a database file with raw SQL and returns its bytes.
std::vector<std::uint8_t> craft(const std::string& sql) {
  // The bytes are returned by value, so they do not depend on the scratch folder, which is local
  // to this call.
  SaveTestDir scratch;
  const auto file = scratch.dir() / "crafted.db";
  rawSql(file, sql);
  return readBytes(file);
}

// This must stay in step with the tables SaveStore accepts. Cases that append a bad row expect a
// complaint about the entries; if the layout drifted, they would be refused earlier as "not the
// save layout".
const char* kLayout =
    "PRAGMA application_id = 1111708502; PRAGMA user_version = 1;"
    "CREATE TABLE entries(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL "
    "CHECK(type BETWEEN 0 AND 3), value) WITHOUT ROWID;"
    "CREATE TABLE list_items(tag TEXT NOT NULL, pos INTEGER NOT NULL, item TEXT NOT NULL, "
    "PRIMARY KEY(tag, pos)) WITHOUT ROWID;"
    "CREATE TABLE lists(tag TEXT NOT NULL PRIMARY KEY) WITHOUT ROWID;";

TEST(SaveStoreSnapshot, ASnapshotCarriesSavesStillInTheLogAndReplacesAnotherStore) {
  SaveTestDir a, b;
  SaveStore source(a.options());
  fillA(source);
  // The newest saves live only in the WAL right now; a copy of SaveData.db would miss them.
  ASSERT_TRUE(fs::exists(source.path().string() + "-wal"));
  const auto bytes = source.snapshotBytes();
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 15), "SQLite format 3");
  // Bytes 18 and 19 of an SQLite header are its write and read versions: 1 stands for a rollback
  // journal, 2 for WAL.
  EXPECT_EQ(bytes[18], 1) << "a snapshot must not need a WAL file beside it";
  EXPECT_EQ(bytes[19], 1);

  SaveStore target(b.options());
  // One key exists in both stores and one only here, so the swap has to change CRYSTAL from 5 to
  // 77 and drop OnlyInTarget instead of merging.
  target.saveInt("CRYSTAL", 5);
  target.saveText("OnlyInTarget", "x");
  const std::string targetBefore = dump(target);
  std::string error = "untouched";
  ASSERT_TRUE(target.replaceFromBytes(bytes, &error)) << error;
  EXPECT_EQ(dump(target), dump(source));

  // The replaced content was backed up first.
  ASSERT_EQ(backupCount(target), 1u);
  SaveTestDir check;
  // Opening the backup as a save of its own shows that it is usable and holds what the target had
  // before the swap.
  fs::copy_file(fs::directory_iterator(target.backupFolder())->path(), check.db());
  {
    SaveStore old(check.options());
    EXPECT_EQ(dump(old), targetBefore);
  }

  // A save through the same object, found again after reopening, shows that the store writes to
  // the new file and not to the one it replaced.
  target.saveInt("AfterSwap", 1);
  const std::string expected = dump(target);
  std::vector<std::string> leftovers;
  for (const auto& e : fs::directory_iterator(b.dir())) {
    const auto name = e.path().filename().string();
    if (name != "SaveData.db" && name != "SaveData.db-wal" && name != "SaveData.db-shm" && name != "backups")
      leftovers.push_back(name);
  }
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(leftovers.empty()) << leftovers.front();
  SaveStore reopened(b.options());
  EXPECT_EQ(reopened.openReport().outcome, Outcome::Opened);
  EXPECT_EQ(dump(reopened), expected);
}

struct BadBytes {
  const char* name;
  // Gets the donor's snapshot so a case can damage real data; cases that build their bytes from
  // nothing ignore it.
  std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& goodSnapshot)> make;
  const char* reasonFragment;
};

TEST(SaveStoreSnapshot, BytesThatAreNotAGoodSaveLeaveTheLiveStoreAlone) {
  const std::vector<BadBytes> cases{
      {"empty", [](const auto&) { return std::vector<std::uint8_t>{}; }, "empty"},
      {"short_text", [](const auto&) { return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}; }, "too short"},
      {"random",
       [](const auto&) {
         std::mt19937 rng(9);
         std::vector<std::uint8_t> v(8192);
         for (auto& x : v) x = static_cast<std::uint8_t>(rng());
         return v;
       },
       "not an SQLite database"},
      {"truncated_snapshot",
       [](const auto& good) { return std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2); },
       "truncated"},
      {"broken_page",
       [](const auto& good) {
         auto v = good;
         v[4096] = 0xEE;  // page 2's type byte: no such page type
         return v;
       },
       "integrity"},
      {"foreign_sqlite", [](const auto&) { return craft("CREATE TABLE t(x); INSERT INTO t VALUES(1);"); },
       "another application"},
      {"newer_schema",
       [](const auto&) { return craft("PRAGMA application_id = 1111708502; PRAGMA user_version = 2; CREATE TABLE t(x);"); },
       "schema version 2"},
      {"extra_trigger",
       [](const auto&) {
         // Tables, id and version are all right here; the trigger alone must cause the refusal,
         // since it would empty entries at every insert.
         return craft(std::string(kLayout) +
                      "CREATE TRIGGER t AFTER INSERT ON entries BEGIN DELETE FROM entries; END;");
       },
       "not the save layout"},
      {"tables_missing",
       [](const auto&) {
         // Only entries is created, and correctly, so the refusal must come from the absent lists
         // and list_items.
         return craft("PRAGMA application_id = 1111708502; PRAGMA user_version = 1;"
                      "CREATE TABLE entries(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL "
                      "CHECK(type BETWEEN 0 AND 3), value) WITHOUT ROWID;");
       },
       "tables are missing"},
      {"bad_key_row",
       [](const auto&) { return craft(std::string(kLayout) + "INSERT INTO entries VALUES('bad key', 0, 1);"); },
       "not valid save entries"},
      {"int_holding_text",
       [](const auto&) { return craft(std::string(kLayout) + "INSERT INTO entries VALUES('CRYSTAL', 0, 'lots');"); },
       "not valid save entries"},
      {"list_item_without_list",
       [](const auto&) { return craft(std::string(kLayout) + "INSERT INTO list_items VALUES('tumhayvanlar', 0, 'Inek');"); },
       "not valid save entries"},
  };

  SaveTestDir donor;
  std::vector<std::uint8_t> good;
  {
    SaveStore s(donor.options());
    for (int k = 0; k < 200; ++k) s.saveText("Key" + std::to_string(k), "value" + std::to_string(k));
    good = s.snapshotBytes();
  }
  // Over 8192 bytes means that half a snapshot still holds the full first page, so it fails as
  // truncated and not for its header, and that byte 4096, which broken_page overwrites, exists.
  ASSERT_GT(good.size(), 8192u);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTestDir dir;
    SaveStore live(dir.options());
    fillA(live);
    const std::string before = dump(live);
    std::string error;
    EXPECT_FALSE(live.replaceFromBytes(c.make(good), &error));
    EXPECT_NE(error.find(c.reasonFragment), std::string::npos) << error;
    EXPECT_EQ(dump(live), before);
    EXPECT_EQ(backupCount(live), 0u) << "nothing is backed up for data that was refused";
    // The refused bytes must not stay behind in the store's folder under this name.
    EXPECT_FALSE(fs::exists(dir.dir() / "SaveData.db.incoming"));
    live.saveInt("StillWorks", 1);
    EXPECT_EQ(live.loadInt("StillWorks"), 1);
  }
}

}  // namespace
}  // namespace bc::platform::testing
