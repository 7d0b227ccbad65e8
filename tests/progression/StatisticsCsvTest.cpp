// The statistics history as a spreadsheet file: written by
// `brindlecove --export-stats FILE.csv` from the save, read back here row by
// row, and refused with a reason when the file or the save is not usable.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "progression/StatisticsCsv.h"
#include "progression/StatisticsHistory.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

using H = StatisticsHistory;

// One data line of the exported file, in column order. Tests build a history with sample(), export
// it through StatisticsCsv directly or through the command, and compare the rows that readCsv()
// returns with the formula used in sample().
struct Row {
  long long start = 0;
  int minutes = 0;
  double money = 0;
  int served = 0;
  double reputation = 0;
};

// Reads the file as a spreadsheet would: header, then numbers.
std::vector<Row> readCsv(const std::filesystem::path& file, std::string& header) {
  std::ifstream in(file);
  std::vector<Row> rows;
  // If the file cannot be opened, the header stays empty as the caller passed it and no rows
  // follow, so the caller's header check fails.
  std::getline(in, header);
  for (std::string line; std::getline(in, line);) {
    Row r;
    char c[4];
    std::istringstream s(line);
    // Each separator is read into its own char, so a different one is caught below. If a number
    // fails to parse, the later chars stay unset, which is why the check tests the stream first.
    s >> r.start >> c[0] >> r.minutes >> c[1] >> r.money >> c[2] >> r.served >> c[3] >> r.reputation;
    EXPECT_TRUE(s && c[0] == ',' && c[1] == ',' && c[2] == ',' && c[3] == ',') << line;
    // A malformed line is reported but still added, so row counts keep matching the lines of the
    // file.
    rows.push_back(r);
  }
  return rows;
}

// Minute m earns 1500.25 * m, serves m % 5 visitors and ends at reputation 100 + m, so a row's
// values tell which minute it came from. Minute 7 gives 10501.75, 2 and 107.
H sample(std::int64_t minutes) {
  H h;
  for (std::int64_t m = 0; m < minutes; ++m)
    h.addMinute({1500.25 * static_cast<double>(m), static_cast<std::int32_t>(m % 5), 100.0 + static_cast<double>(m)});
  return h;
}

// 2940 minutes are 60 more than the history keeps singly, so the oldest 60 become one hour row and
// the file has 1 + 2880 = 2881 rows. The hour sums money and visitors but takes the reputation of
// its last minute, 100 + 59 = 159.
TEST(StatisticsCsv, OneRowPerSampleOldestFirstWithItsPlayTime) {
  testing::TempDir dir("bc-csv");
  const H h = sample(2940);  // one hour folded, 2880 minutes kept
  const auto file = dir.path / "stats.csv";
  // An empty string means success; otherwise the returned text is the reason.
  ASSERT_EQ(StatisticsCsv::writeFile(h, file.string()), "");
  std::string header;
  const auto rows = readCsv(file, header);
  EXPECT_EQ(header, StatisticsCsv::kHeader);
  ASSERT_EQ(rows.size(), 2881u);
  EXPECT_EQ(rows[0].start, 0);
  EXPECT_EQ(rows[0].minutes, 60);
  double firstHour = 0;
  for (int m = 0; m < 60; ++m) firstHour += 1500.25 * m;
  EXPECT_DOUBLE_EQ(rows[0].money, firstHour);
  EXPECT_EQ(rows[0].served, 120);  // 0+1+2+3+4 twelve times
  EXPECT_DOUBLE_EQ(rows[0].reputation, 159);
  EXPECT_EQ(rows[1].start, 60);
  EXPECT_EQ(rows[1].minutes, 1);
  EXPECT_EQ(rows.back().start, 2939);
  // The last amount is 4,409,234.75, which needs nine digits, so the file must not round to the
  // seven that the save text keeps.
  EXPECT_DOUBLE_EQ(rows.back().money, 1500.25 * 2939);
}

// The third path names a folder that was never created: the writer must refuse it, not create it.
// Only part of each reason is compared, so the rest of the wording may change.
TEST(StatisticsCsv, ABadPathIsRefusedWithItsReason) {
  testing::TempDir dir("bc-csv");
  const H h = sample(3);
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"", "no file named"},
      {dir.path.string(), "is a folder"},
      {(dir.path / "missing" / "stats.csv").string(), "no folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string why = StatisticsCsv::writeFile(h, c.path);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// A save with `history` under the statistics key (none: no key at all).
void makeSave(const std::filesystem::path& dir, const std::string* history) {
  platform::SaveStoreOptions o;
  o.dataDir = dir;
  platform::SaveStore save(std::move(o));
  // Gives the store a key even when there is no history, so that case is a save without statistics
  // and not a missing save.
  save.saveInt(keys::crystals, 1);
  if (history) save.saveText(keys::statisticsHistory, *history);
}

std::string exe() { return BC_BRINDLECOVE_EXE; }

// Ninety minutes are below the folding limit, so each one stays a row of its own. The history
// passes through the save's text form before it is exported.
TEST(ExportStatsCommand, WritesTheSavesHistoryForASpreadsheet) {
  testing::TempDir dir("bc-export");
  const std::string text = sample(90).toText();
  makeSave(dir.path, &text);
  const auto file = dir.path / "out.csv";
  const auto r = testing::runCommand(exe() + " --export-stats " + file.string() + " --data-dir " + dir.path.string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("wrote 90 rows"), std::string::npos) << r.output;
  std::string header;
  const auto rows = readCsv(file, header);
  EXPECT_EQ(header, StatisticsCsv::kHeader);
  ASSERT_EQ(rows.size(), 90u);
  // The save keeps seven significant digits, plenty for a graph.
  EXPECT_NEAR(rows[89].money, 1500.25 * 89, 1500.25 * 89 * 1e-6);
  // 189 fits within the seven digits, so it comes back exactly, unlike the money above.
  EXPECT_DOUBLE_EQ(rows[89].reputation, 189);
  EXPECT_EQ(rows[89].start, 89);
}

// Exit code 1 stands for a save or target that cannot be used, 2 for a wrong command line. Each
// case has one fault: the missing folder, for instance, is tried with a good save.
TEST(ExportStatsCommand, SaysWhatIsWrongAndExitsNonZero) {
  testing::TempDir dir("bc-export");
  testing::TempDir empty("bc-export-none");
  const std::string damaged = "1|5||0,0";  // a sample cut short
  makeSave(dir.path, &damaged);
  testing::TempDir good("bc-export-good");
  const std::string text = sample(3).toText();
  makeSave(good.path, &text);
  struct Case {
    const char* name;
    std::string args;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {"no save there", "--export-stats " + (empty.path / "a.csv").string() + " --data-dir " + empty.path.string(), 1,
       "no save in"},
      {"a damaged history", "--export-stats " + (dir.path / "a.csv").string() + " --data-dir " + dir.path.string(), 1,
       "damaged"},
      {"a folder that is not there",
       "--export-stats " + (good.path / "nope" / "a.csv").string() + " --data-dir " + good.path.string(), 1,
       "no folder"},
      {"no file name", "--export-stats", 2, "needs"},
      {"with a game option", "--export-stats a.csv --headless", 2, "goes only with --data-dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = testing::runCommand(exe() + " " + c.args);
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
  // The history has to be checked before the output file is created.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "a.csv")) << "nothing written from a damaged history";
}

// A save with no statistics key is a valid empty history, unlike a damaged one: the command exits
// with 0 and writes just the header line.
TEST(ExportStatsCommand, ASaveWithoutHistoryGivesTheHeaderAlone) {
  testing::TempDir dir("bc-export");
  makeSave(dir.path, nullptr);
  const auto file = dir.path / "out.csv";
  const auto r = testing::runCommand(exe() + " --export-stats " + file.string() + " --data-dir " + dir.path.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::string header;
  EXPECT_TRUE(readCsv(file, header).empty());
  EXPECT_EQ(header, StatisticsCsv::kHeader);
}

}  // namespace
}  // namespace bc
