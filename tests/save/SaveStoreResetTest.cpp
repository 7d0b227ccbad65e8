/*
 * Checks that resetTo() swaps the whole save in one step: a reader finds the old content or the
 * new one, not a mix. Test contents are generated from a prefix, and the dump to expect is built
 * by saving the same data piece by piece in a scratch store, so resetTo() is not measured against
 * itself. One test covers refusal and replacement in a single process; the other kills a forked
 * writer during a stream of resets and opens the save after each kill.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "SaveTestDir.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

using Entries = std::vector<std::pair<std::string, SaveValue>>;
using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Two complete saves with no key in common, so any mix of them shows.
struct Content {
  Entries entries;
  Lists lists;
};

// Types rotate with k: content("A", 3) gives A0 = int 0, A1 = float 0.5 and A2 = a text. The
// halves are exact in binary, so dumps compare without rounding trouble.
Content content(const std::string& prefix, int entries) {
  Content c;
  for (int k = 0; k < entries; ++k) {
    const std::string key = prefix + std::to_string(k);
    switch (k % 3) {
      case 0: c.entries.emplace_back(key, SaveValue::ofInt(k)); break;
      case 1: c.entries.emplace_back(key, SaveValue::ofFloat(k * 0.5f)); break;
      case 2: c.entries.emplace_back(key, SaveValue::ofText(prefix + " değer " + std::to_string(k))); break;
    }
  }
  // The empty list is there because a list without items must still exist after the reset.
  c.lists = {{prefix + "_bos", {}}, {prefix + "_hayvan", {"inek", "koyun", prefix}}};
  return c;
}

// The dump a store holding exactly `c` gives, built in a scratch folder.
std::string expectedDump(const Content& c) {
  SaveTestDir scratch;
  SaveStore s(scratch.options());
  for (const auto& [k, v] : c.entries) {
    switch (v.type) {
      case SaveType::Int: s.saveInt(k, v.i); break;
      case SaveType::Float: s.saveFloat(k, v.f); break;
      case SaveType::Bool: s.saveBool(k, v.b); break;
      case SaveType::Text: s.saveText(k, v.s); break;
    }
  }
  for (const auto& [t, items] : c.lists) s.saveList(t, items);
  return dump(s);
}

TEST(SaveStoreReset, ReplacesEverythingAtOnceAndRefusesABadSetWhole) {
  SaveTestDir dir;
  const Content next = content("Yeni", 5);
  {
    SaveStore s(dir.options());
    s.saveText("Para", "250");
    s.saveInt("CRYSTAL", 20);
    s.saveList("tumhayvanlar", {"inek"});

    // One bad key anywhere refuses the set before anything changes.
    const std::string before = dump(s);
    Entries bad = next.entries;
    // The bad key comes after five good ones, so a reset that wrote entries as it checked them
    // would already have changed the save.
    bad.emplace_back("bad key", SaveValue::ofInt(1));
    EXPECT_FALSE(s.resetTo(bad, next.lists));
    Lists badLists = next.lists;
    // Here the entries are all valid and only a list tag is bad, which must hold back the entries
    // too.
    badLists.emplace_back("kötü", std::vector<std::string>{});
    EXPECT_FALSE(s.resetTo(next.entries, badLists));
    EXPECT_EQ(dump(s), before);
    EXPECT_NE(dir.joinedLog().find("\"bad key\""), std::string::npos) << dir.joinedLog();

    ASSERT_TRUE(s.resetTo(next.entries, next.lists));
    EXPECT_FALSE(s.exists("Para"));
    EXPECT_FALSE(s.listExists("tumhayvanlar"));
    EXPECT_TRUE(s.listExists("Yeni_bos"));
  }
  SaveStore again(dir.options());
  EXPECT_EQ(again.openReport().outcome, SaveOpenReport::Outcome::Opened);
  EXPECT_EQ(dump(again), expectedDump(next));
}

// A writer switching the whole save between two contents is killed at
// random moments; the save must always hold one of them whole.
TEST(SaveStoreReset, AKillDuringAResetLeavesTheOldSaveOrTheNewWhole) {
  SaveTestDir dir;
  const Content a = content("A", 300), b = content("B", 250);
  const std::string dumpA = expectedDump(a), dumpB = expectedDump(b);
  {
    SaveStore s(dir.options());
    // Starting from A means a kill before the child's first reset still finds a whole, known save.
    ASSERT_TRUE(s.resetTo(a.entries, a.lists));
  }
  std::mt19937 rng(7);
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child loops without end, so the kernel is told to kill it if the test process dies
      // first.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      SaveStoreOptions o;
      o.dataDir = dir.dir();
      SaveStore s(o);
      for (int n = 0;; ++n) {
        const Content& c = n % 2 ? a : b;
        s.resetTo(c.entries, c.lists);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    // Waiting makes sure the writer is gone, and its file locks with it, before the save is opened
    // below.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer died on its own";

    // This store closes at the end of the round, before the next fork; an SQLite connection must
    // not be carried into a child process.
    SaveStore check(dir.options());
    ASSERT_EQ(check.openReport().outcome, SaveOpenReport::Outcome::Opened) << check.openReport().message;
    const std::string found = dump(check);
    if (found == dumpA) {
      ++sawA;
    } else {
      ASSERT_EQ(found, dumpB) << "neither the old save nor the new one";
      ++sawB;
    }
  }
  // Both contents turning up shows the kills landed while resets were running.
  EXPECT_GT(sawA, 0);
  // The save began as A, so B can only turn up through a reset that a child completed.
  EXPECT_GT(sawB, 0);
}

}  // namespace
}  // namespace bc::platform::testing
