#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>

#include "SaveTestDir.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

using Outcome = SaveOpenReport::Outcome;

// What the killed writer was told to do, as a pure function of the step
// number, so the parent knows every save's key and value without being told.
struct Model {
  std::map<std::string, SaveValue> entries;
  std::map<std::string, std::vector<std::string>> lists;

  std::string dump() const {
    std::string out;
    for (const auto& [k, v] : entries) out += k + " = " + v.describe() + "\n";
    for (const auto& [t, items] : lists) {
      out += "list " + t + ":";
      for (const auto& i : items) out += " [" + i + "]";
      out += "\n";
    }
    return out;
  }
};

// Step n: mostly single saves of every type, some list saves, and now and
// then a backup (which changes nothing), so kills land inside each of them.
void step(std::int64_t n, SaveStore* store, Model* model) {
  const std::string key = "K" + std::to_string((n * 7919) % 40);
  const int kind = static_cast<int>(n % 6);
  if (n % 25 == 24) {
    if (store) store->makeBackup();
    return;
  }
  SaveValue v = SaveValue::ofInt(static_cast<std::int32_t>(n));
  switch (kind) {
    case 0: case 5: v = SaveValue::ofInt(static_cast<std::int32_t>(-n)); break;
    case 1: v = SaveValue::ofFloat(static_cast<float>(n) + 0.25f); break;
    case 2: v = SaveValue::ofText("değer " + std::to_string(n)); break;
    case 3: v = SaveValue::ofBool(n % 2 == 1); break;
    case 4: {
      const std::string tag = "L" + std::to_string(n % 3);
      std::vector<std::string> items;
      for (std::int64_t k = 0; k < n % 5; ++k) items.push_back("hayvan" + std::to_string(n) + "_" + std::to_string(k));
      if (store) store->saveList(tag, items);
      if (model) model->lists[tag] = items;
      return;
    }
  }
  if (store) {
    switch (v.type) {
      case SaveType::Int: store->saveInt(key, v.i); break;
      case SaveType::Float: store->saveFloat(key, v.f); break;
      case SaveType::Bool: store->saveBool(key, v.b); break;
      case SaveType::Text: store->saveText(key, v.s); break;
    }
  }
  if (model) model->entries.insert_or_assign(key, v);
}

// The writer: opens the store and runs steps from `first` on, writing each
// finished step's number to the pipe only after its save call returned.
[[noreturn]] void writer(const std::filesystem::path& dir, std::int64_t first, int fd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  SaveStoreOptions o;
  o.dataDir = dir;
  SaveStore store(o);
  for (std::int64_t n = first; n < first + 1'000'000; ++n) {
    step(n, &store, nullptr);
    if (write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
  }
  _exit(0);
}

// Reads step numbers from the pipe until `deadline` (or forever when null) and returns the last one.
std::int64_t drain(int fd, std::int64_t last, std::optional<std::chrono::steady_clock::time_point> deadline) {
  for (;;) {
    int waitMs = -1;
    if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return last;
      waitMs = static_cast<int>(left.count());
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) {
      if (deadline) continue;
      return last;
    }
    std::int64_t n;
    const ssize_t got = read(fd, &n, sizeof n);
    if (got == 0) return last;  // writer gone and pipe empty
    if (got == static_cast<ssize_t>(sizeof n)) last = n;
  }
}

TEST(SaveStoreCrash, EveryReturnedSaveSurvivesAKillAtAnyMoment) {
  SaveTestDir dir;
  { SaveStore first(dir.options()); }  // created once; every kill after must open as is
  std::mt19937 rng(20261222);
  Model model;
  std::int64_t next = 0;
  int killsMidWriting = 0, inFlightLanded = 0, kills = 0;
  // Kill until 50 kills have hit the writer in the middle of its saves. On a
  // loaded machine the child may still be opening its store when the kill
  // comes, so the window widens as rounds go by instead of the test counting
  // on the machine being idle.
  constexpr int kMidWriteKills = 50;
  constexpr int kMaxRounds = 600;

  for (int round = 0; killsMidWriting < kMidWriteKills && round < kMaxRounds; ++round) {
    ++kills;
    SCOPED_TRACE("kill " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      writer(dir.dir(), next, fds[1]);
    }
    close(fds[1]);
    // From 0 ms (still opening) to 25 ms (well into writing), wider later.
    const int window = 25000 * (1 + round / 50);
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(rng));
    std::int64_t last = drain(fds[0], next - 1, std::chrono::steady_clock::now() + delay);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer died on its own";
    last = drain(fds[0], last, std::nullopt);
    close(fds[0]);
    if (last >= next) ++killsMidWriting;

    // Everything reported is in; the one step after it may or may not be.
    for (std::int64_t n = next; n <= last; ++n) step(n, nullptr, &model);
    Model withInFlight = model;
    step(last + 1, nullptr, &withInFlight);

    SaveStore check(dir.options());
    ASSERT_EQ(check.openReport().outcome, Outcome::Opened) << check.openReport().message;
    const std::string found = dump(check);
    if (found == model.dump()) {
      next = last + 1;
    } else {
      ASSERT_EQ(found, withInFlight.dump()) << "after step " << last;
      model = withInFlight;
      next = last + 2;
      ++inFlightLanded;
    }
  }
  // The kills must really have hit a writer in the middle of its saves.
  EXPECT_GE(killsMidWriting, kMidWriteKills);
  std::printf("kills: %d, of them mid-writing: %d, in-flight saves that landed: %d, steps done: %lld\n", kills,
              killsMidWriting, inFlightLanded, static_cast<long long>(next));
}

}  // namespace
}  // namespace bc::platform::testing
