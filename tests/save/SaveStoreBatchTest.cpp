/*
 * Checks that saves made inside a SaveBatch reach the database together or not at all. Each test
 * first saves a balance of 250 outside any batch, so that there is an older state to fall back on,
 * then compares two views: what the store's own loads return and what onDisk finds in the database
 * file. The two differ while a batch is open and after a failed commit, and agree again once the
 * batch is written or dropped. FaultyDisk supplies the write errors and counts log syncs, which
 * stand for commits here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FaultyDisk.h"
#include "SaveTestDir.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

SaveStoreOptions on(SaveTestDir& dir, const FaultyDisk& disk) {
  SaveStoreOptions o = dir.options();
  o.vfs = disk.name();
  return o;
}

// A purchase as the game makes one: the price, the effect and a list.
void buyStation(SaveStore& s) {
  s.saveText("Para", "100");
  s.saveInt("SatinAlinanBolge2", 1);
  s.saveList("tumhayvanlar", {"Inek"});
}

TEST(SaveStoreBatch, LoadsInsideSeeTheBatchAndTheDiskGetsItInOneCommitAtTheOutermostClose) {
  SaveTestDir dir;
  FaultyDisk disk;
  SaveStore s(on(dir, disk));
  s.saveText("Para", "250");
  // Taken after the first save, so the difference below counts the batch's commit alone.
  const int commitsBefore = disk.logSyncs();
  {
    SaveBatch outer(s);
    s.saveText("Para", "100");
    {
      SaveBatch inner(s);
      s.saveInt("SatinAlinanBolge2", 1);
      s.saveList("tumhayvanlar", {"Inek"});
    }
    // The inner close joined the outer batch: nothing written yet, all seen.
    EXPECT_EQ(onDisk(dir.db()), (std::map<std::string, std::string>{{"Para", "250"}}));
    EXPECT_EQ(s.loadText("Para"), "100");
    EXPECT_TRUE(s.exists("SatinAlinanBolge2"));
    EXPECT_EQ(s.loadList("tumhayvanlar"), std::vector<std::string>{"Inek"});
    EXPECT_TRUE(s.listExists("tumhayvanlar"));
    EXPECT_EQ(dump(s), "Para = text \"100\"\nSatinAlinanBolge2 = int 1\nlist tumhayvanlar: [Inek]\n");
    s.saveText("Para", "90");  // a later save in the batch replaces the earlier one
  }
  EXPECT_EQ(disk.logSyncs() - commitsBefore, 1) << "one transaction for the whole batch";
  EXPECT_EQ(onDisk(dir.db()),
            (std::map<std::string, std::string>{{"Para", "90"}, {"SatinAlinanBolge2", "1"}, {"list:tumhayvanlar", "1"}}));
  EXPECT_FALSE(s.writeFailing());
}

TEST(SaveStoreBatch, ABatchLeftByAnExceptionIsDroppedWholeAtAnyDepth) {
  struct Case {
    const char* name;
    bool catchInsideOuter;  // the outer batch goes on after the inner one failed
  };
  for (const Case c : {Case{"thrown_through_both", false}, Case{"caught_between_them", true}}) {
    SCOPED_TRACE(c.name);
    SaveTestDir dir;
    SaveStore s(dir.options());
    s.saveText("Para", "250");
    try {
      SaveBatch outer(s);
      s.saveText("Para", "100");
      try {
        SaveBatch inner(s);
        s.saveInt("SatinAlinanBolge2", 1);
        throw std::runtime_error("the effect could not be applied");
      } catch (const std::runtime_error&) {
        // Rethrowing makes the outer batch unwind as well. In the other case the exception ends
        // here and the outer batch closes normally, yet it must still write nothing, because part
        // of it was lost with the inner one.
        if (!c.catchInsideOuter) throw;
      }
      // Reached only when the exception was caught between the batches; this later save must be
      // dropped with the rest.
      s.saveList("tumhayvanlar", {"Inek"});
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(onDisk(dir.db()), (std::map<std::string, std::string>{{"Para", "250"}}));
    EXPECT_EQ(s.loadText("Para"), "250") << "loads no longer see a dropped batch";
    EXPECT_FALSE(s.exists("SatinAlinanBolge2"));
    EXPECT_FALSE(s.listExists("tumhayvanlar"));
    // A dropped batch leaves nothing for a retry, unlike a batch whose commit failed.
    EXPECT_EQ(s.unsavedChanges(), 0u);
    // The store goes on as before: the next batch is written.
    {
      SaveBatch next(s);
      buyStation(s);
    }
    EXPECT_EQ(onDisk(dir.db()).at("SatinAlinanBolge2"), "1");
  }
}

TEST(SaveStoreBatch, AFailedCommitWritesNoneOfTheBatchAndTheRetryWritesItWhole) {
  struct Case {
    const char* name;
    int code;
    int writesFirst;  // writes that still reach the disk: the commit breaks partway
  };
  const Case cases[] = {
      {"disk_full", SQLITE_FULL, 0},
      {"disk_full_mid_commit", SQLITE_FULL, 1},
      {"read_only", SQLITE_READONLY, 0},
      {"io_error_mid_commit", SQLITE_IOERR_WRITE, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTestDir dir;
    // Declared outside the block so that it outlives the store that writes through it.
    FaultyDisk disk;
    {
      SaveStore s(on(dir, disk));
      s.saveText("Para", "250");
      // Set only after the 250 is written, so the failure hits the batch's commit and not the
      // setup.
      disk.failWrites(c.code, c.writesFirst);
      {
        SaveBatch purchase(s);
        buyStation(s);
      }
      EXPECT_TRUE(s.writeFailing());
      EXPECT_EQ(onDisk(dir.db()), (std::map<std::string, std::string>{{"Para", "250"}}));
      EXPECT_EQ(s.loadText("Para"), "100") << "the game plays on with what it bought";
      EXPECT_EQ(s.loadInt("SatinAlinanBolge2"), 1);

      // A retry on a disk that still fails must keep the changes, or the later one would have
      // nothing to write.
      EXPECT_FALSE(s.retryUnsaved());
      EXPECT_EQ(onDisk(dir.db()), (std::map<std::string, std::string>{{"Para", "250"}}));

      disk.failWrites(0);
      const int commitsBefore = disk.logSyncs();
      EXPECT_TRUE(s.retryUnsaved());
      EXPECT_EQ(disk.logSyncs() - commitsBefore, 1);
      EXPECT_FALSE(s.writeFailing());
      EXPECT_EQ(s.unsavedChanges(), 0u);
    }
    // Opened without the faulty disk once the first store is gone, so the dump shows what was
    // really written and not what that store held in memory.
    SaveStore again(dir.options());
    EXPECT_EQ(again.openReport().outcome, SaveOpenReport::Outcome::Opened) << again.openReport().message;
    EXPECT_EQ(dump(again), "Para = text \"100\"\nSatinAlinanBolge2 = int 1\nlist tumhayvanlar: [Inek]\n");
  }
}

}  // namespace
}  // namespace bc::platform::testing
