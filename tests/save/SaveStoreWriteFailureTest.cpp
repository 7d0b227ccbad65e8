// A disk that refuses writes: the player must hear of it at once, the game
// keeps what it has not saved, and the log stays small however long it lasts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FaultyDisk.h"
#include "SaveTestDir.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

namespace fs = std::filesystem;

// The plain options with SQLite's file access routed through the faulty disk by its VFS name.
// Callers declare the disk before the store, so that it is destroyed after it.
SaveStoreOptions on(SaveTestDir& dir, const FaultyDisk& disk) {
  SaveStoreOptions o = dir.options();
  o.vfs = disk.name();
  return o;
}

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the fragment twice
// counts once.
std::size_t linesWith(const SaveTestDir& dir, const std::string& fragment) {
  std::size_t n = 0;
  for (const auto& l : dir.log) n += l.find(fragment) != std::string::npos;
  return n;
}

TEST(SaveStoreWriteFailure, AFileThatCannotBeWrittenAtStartIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    int code;
    const char* reason;
  };
  // Each reason is a piece of the message SQLite gives for the code, such as "database or disk is
  // full" for SQLITE_FULL.
  for (const Case c : {Case{"read_only", SQLITE_READONLY, "readonly"}, Case{"disk_full", SQLITE_FULL, "full"},
                       Case{"io_error", SQLITE_IOERR_WRITE, "I/O"}}) {
    SCOPED_TRACE(c.name);
    SaveTestDir dir;
    { SaveStore s(dir.options()); s.saveInt("CRYSTAL", 20); }
    FaultyDisk disk;
    // The save was created on a working disk, so the refusal meets an existing file with a value
    // to lose.
    disk.failWrites(c.code);
    try {
      SaveStore s(on(dir, disk));
      ADD_FAILURE() << "a save file that cannot be written was opened";
    } catch (const SaveStoreError& e) {
      EXPECT_NE(std::string(e.what()).find("cannot write the save file"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    disk.failWrites(0);
    // Opened with the plain options, past the faulty disk, to read what is really in the file.
    SaveStore s(dir.options());
    EXPECT_EQ(s.loadInt("CRYSTAL"), 20) << "refusing leaves the file alone";
  }
}

TEST(SaveStoreWriteFailure, AReadOnlyFileModeIsRefusedWithTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  SaveTestDir dir;
  { SaveStore s(dir.options()); }
  ::chmod(dir.db().c_str(), 0444);
  // EXPECT_THROW checks only the type, so the inner catch inspects the message and then rethrows.
  // Without the rethrow the exception would end there and the outer check would fail.
  EXPECT_THROW(
      {
        try {
          SaveStore s(dir.options());
        } catch (const SaveStoreError& e) {
          EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
          throw;
        }
      },
      SaveStoreError);
}

TEST(SaveStoreWriteFailure, TheGameHearsAtOnceKeepsItsChangesAndTheLogStaysShort) {
  SaveTestDir dir;
  FaultyDisk disk;
  // The store opens while the disk still works, because one that cannot write is refused in its
  // constructor.
  SaveStore s(on(dir, disk));
  std::vector<std::pair<bool, std::string>> heard;
  // Keeps every call, so the size of the list counts the reports: one for the outage, a second for
  // the recovery.
  s.setHealthListener([&](bool failing, const std::string& why) { heard.emplace_back(failing, why); });
  s.saveText("Para", "250");
  ASSERT_FALSE(s.writeFailing());

  disk.failWrites(SQLITE_FULL);
  s.saveText("Para", "200");
  ASSERT_EQ(heard.size(), 1u) << "told at the first failed write";
  EXPECT_TRUE(heard[0].first);
  EXPECT_NE(heard[0].second.find("full"), std::string::npos) << heard[0].second;
  EXPECT_TRUE(s.writeFailing());
  EXPECT_EQ(s.writeProblem(), heard[0].second);

  // A long outage: many saves, many retries.
  for (int k = 0; k < 2000; ++k) {
    s.saveInt("SimdiyeKadarKesilenBilet", k);
    // True for 100 of the 2000 passes. None of these failed retries may call the listener or add
    // another line about the failed write.
    if (k % 20 == 0) {
      EXPECT_FALSE(s.retryUnsaved());
    }
  }
  EXPECT_EQ(s.loadInt("SimdiyeKadarKesilenBilet"), 1999);
  EXPECT_EQ(s.loadText("Para"), "200");
  // Counts keys, not saves: "Para" and the ticket counter make 2 after 2001 failed saves, so what
  // is kept does not grow with the outage.
  EXPECT_EQ(s.unsavedChanges(), 2u);
  // The file still has the last committed 250 while the store already answers 200.
  EXPECT_EQ(onDisk(dir.db()).at("Para"), "250");
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(linesWith(dir, "cannot write the save"), 1u) << dir.joinedLog();

  disk.failWrites(0);
  // One successful retry writes everything kept, with the latest value for each key, so the
  // counter reaches the disk as 1999.
  EXPECT_TRUE(s.retryUnsaved());
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FALSE(heard[1].first);
  EXPECT_FALSE(s.writeFailing());
  EXPECT_TRUE(s.writeProblem().empty());
  EXPECT_EQ(linesWith(dir, "written again"), 1u) << dir.joinedLog();
  EXPECT_EQ(onDisk(dir.db()).at("SimdiyeKadarKesilenBilet"), "1999");

  // Back to saving at once.
  s.saveInt("CRYSTAL", 5);
  EXPECT_EQ(onDisk(dir.db()).at("CRYSTAL"), "5");
}

TEST(SaveStoreWriteFailure, AStoreClosedAfterTheDiskHealedWritesWhatItKept) {
  SaveTestDir dir;
  FaultyDisk disk;
  {
    SaveStore s(on(dir, disk));
    disk.failWrites(SQLITE_FULL);
    {
      // The batch ends in its own scope while the disk still refuses, so both changes are only
      // held in memory when the failure is asserted.
      SaveBatch purchase(s);
      s.saveText("Para", "100");
      s.saveInt("SatinAlinanBolge2", 1);
    }
    ASSERT_TRUE(s.writeFailing());
    disk.failWrites(0);  // closing before the next retry was due
  }
  // No retry was called, so closing the first store was the last chance to write both values.
  SaveStore again(dir.options());
  EXPECT_EQ(dump(again), "Para = text \"100\"\nSatinAlinanBolge2 = int 1\n");
}

TEST(SaveStoreWriteFailure, RepeatedProblemsAreCountedAndHugeValuesQuotedShort) {
  SaveTestDir dir;
  SaveStore s(dir.options());
  s.saveText("PlayerName", "Ayse");
  for (int k = 0; k < 1000; ++k) EXPECT_EQ(s.loadInt("PlayerName"), 0);  // a text read as a number, every frame
  for (int k = 0; k < 1000; ++k) s.saveInt("Bolge Para", 1);             // a key that is no key
  // 1000 repeats are logged at the 1st, 2nd, 4th ... 512th time: 10 lines each.
  EXPECT_EQ(linesWith(dir, "\"PlayerName\" holds text"), 10u) << dir.joinedLog();
  EXPECT_EQ(linesWith(dir, "ignored a save with the key"), 10u) << dir.joinedLog();
  EXPECT_NE(dir.joinedLog().find("(said 512 times)"), std::string::npos) << dir.joinedLog();

  // 10 * 1024 * 1024 is 10485760 bytes. The key used below is one byte longer because of its "?",
  // which also makes it invalid, so value and key each cause a log line with a different length.
  const std::string huge(10 * 1024 * 1024, 'x');
  s.saveText("PlayerBusinessName", huge);
  EXPECT_EQ(s.loadFloat("PlayerBusinessName"), 0.0f);
  s.saveText(huge + "?", "1");
  // Covers the whole log, so neither the huge value nor the huge key may be quoted in full.
  for (const auto& l : dir.log) EXPECT_LT(l.size(), 300u) << l.substr(0, 300);
  EXPECT_EQ(linesWith(dir, "(10485760 bytes)"), 1u) << "the cut says how long the value was";
  EXPECT_EQ(linesWith(dir, "(10485761 bytes)"), 1u) << "and how long the key was";
}

}  // namespace
}  // namespace bc::platform::testing
