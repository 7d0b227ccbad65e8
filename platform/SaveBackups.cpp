/*
 * Makes numbered copies of a live database and decides which to keep. make() copies into a
 * temporary file, verifies it, moves it to a name not yet taken, syncs the folder and then removes
 * the oldest copies; a failure on the way returns before an older backup is touched. The file name
 * is the record of order: sequenceOf() reads it for both newestFirst() and the next number, so the
 * parsing here and the format written in make() must change together.
 */
#include "platform/SaveBackups.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/SaveFiles.h"

namespace bc::platform {

namespace {

constexpr const char* kPrefix = "SaveData.backup-";
constexpr const char* kTempName = "SaveData.backup.tmp";

// The sequence number in "SaveData.backup-000012-20261222T100000Z.db", or -1.
long long sequenceOf(const std::filesystem::path& p) {
  const std::string name = p.filename().string();
  const std::string prefix = kPrefix;
  // The extra 4 is one character plus ".db", so the prefix and the ending cannot overlap in a very
  // short name.
  if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 4 || name.substr(name.size() - 3) != ".db") return -1;
  long long seq = 0;
  std::size_t k = prefix.size();
  for (; k < name.size() && name[k] >= '0' && name[k] <= '9'; ++k) {
    // Tested before multiplying: at most 10^12 goes on, so the result stays near 10^13 and cannot
    // overflow.
    if (seq > 1'000'000'000'000LL) return -1;
    seq = seq * 10 + (name[k] - '0');
  }
  if (k == prefix.size() || name[k] != '-') return -1;
  return seq;
}

}  // namespace

std::optional<SaveBackups::NameInfo> SaveBackups::readName(const std::filesystem::path& backup) {
  const long long seq = sequenceOf(backup);
  if (seq < 0) return std::nullopt;
  // "SaveData.backup-<sequence>-<YYYYMMDD>T<HHMMSS>Z.db"
  const std::string name = backup.filename().string();
  const std::size_t dash = name.find('-', std::string(kPrefix).size());
  if (dash == std::string::npos) return std::nullopt;
  // For "SaveData.backup-000012-20261222T100000Z.db" the dash is at 22 and the length is 42, so
  // this takes 42 - 3 - 22 - 1 = 16 characters from 23: "20261222T100000Z".
  const std::string stamp = name.substr(dash + 1, name.size() - 3 - dash - 1);
  std::tm tm{};
  char zone = 0, tee = 0;
  if (stamp.size() != 16 || std::sscanf(stamp.c_str(), "%4d%2d%2d%c%2d%2d%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                                        &tee, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &zone) != 8 ||
      tee != 'T' || zone != 'Z')
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so 2026 and 12 become 126 and 11.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  const std::time_t secs = timegm(&tm);
  if (secs == static_cast<std::time_t>(-1)) return std::nullopt;
  return NameInfo{seq, std::chrono::system_clock::from_time_t(secs)};
}

SaveBackups::SaveBackups(std::filesystem::path folder, std::function<std::chrono::system_clock::time_point()> now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

bool SaveBackups::copyDatabase(SaveConnection& from, const std::filesystem::path& to, std::string* error) {
  SaveFiles::removeWithSideFiles(to);
  SaveConnection dest;
  if (dest.open(to, true) != SQLITE_OK) {
    if (error) *error = "cannot create " + to.string() + ": " + dest.errorText();
    return false;
  }
  sqlite3_backup* b = sqlite3_backup_init(dest.get(), "main", from.get(), "main");
  if (!b) {
    if (error) *error = "cannot start the copy: " + dest.errorText();
    return false;
  }
  // -1 copies all remaining pages in a single step, so success is SQLITE_DONE, not SQLITE_OK.
  int rc = sqlite3_backup_step(b, -1);
  // Called even after a failed step, because it frees the backup object, which must be gone before
  // `dest` closes.
  const int finish = sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE || finish != SQLITE_OK) {
    if (error) *error = std::string("the copy failed: ") + sqlite3_errstr(rc != SQLITE_DONE ? rc : finish);
    dest.close();
    SaveFiles::removeWithSideFiles(to);
    return false;
  }
  // The copied header still says WAL; a copy meant to travel alone must not
  // depend on a side file.
  std::string mode;
  if (dest.run("PRAGMA journal_mode = DELETE", &mode) != SQLITE_OK || mode != "delete") {
    if (error) *error = "cannot make the copy self-contained: " + dest.errorText();
    dest.close();
    SaveFiles::removeWithSideFiles(to);
    return false;
  }
  if (dest.close() != SQLITE_OK) {
    if (error) *error = "cannot close the copy " + to.string();
    SaveFiles::removeWithSideFiles(to);
    return false;
  }
  return SaveFiles::syncFile(to, error);
}

SaveCheck SaveBackups::verifyFile(const std::filesystem::path& file) {
  // The header is checked before SQLite touches the file, and opening without `create` keeps a
  // missing file from turning into a new, empty database.
  if (auto c = SaveSchema::checkHeader(file, true); !c.good()) return c;
  SaveConnection db;
  if (int rc = db.open(file, false); rc != SQLITE_OK) return SaveSchema::fromCode(rc, "opening", db);
  SaveSchema::harden(db);
  return SaveSchema::check(db, true);
}

std::vector<std::filesystem::path> SaveBackups::newestFirst() const {
  std::vector<std::pair<long long, std::filesystem::path>> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const long long seq = sequenceOf(it->path());
    if (seq >= 0 && it->is_regular_file(ec)) found.emplace_back(seq, it->path());
  }
  // Compares numbers, not names: padding is only a minimum of six digits, so as text 1000000 would
  // sort before 999999.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::filesystem::path> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

std::filesystem::path SaveBackups::make(SaveConnection& live, std::string* error, bool* liveDamaged) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    if (error) *error = "cannot create " + folder_.string() + ": " + ec.message();
    return {};
  }
  // This name lacks the dash of kPrefix, so newestFirst() never lists an unfinished copy, and the
  // next copyDatabase() removes one left by a crash.
  const auto tmp = folder_ / kTempName;
  if (!copyDatabase(live, tmp, error)) return {};
  if (auto c = verifyFile(tmp); !c.good()) {
    if (error) *error = "the new backup did not verify: " + c.reason;
    if (liveDamaged) *liveDamaged = c.verdict == SaveCheck::Verdict::Damaged;
    SaveFiles::removeWithSideFiles(tmp);
    return {};
  }
  auto existing = newestFirst();
  // One above the highest number present, so gaps do not matter: 10, 11 and 12 give 13.
  long long seq = existing.empty() ? 1 : sequenceOf(existing.front()) + 1;
  std::filesystem::path final;
  for (;; ++seq) {
    char num[24];
    std::snprintf(num, sizeof num, "%06lld", seq);
    final = folder_ / (std::string(kPrefix) + num + "-" + SaveFiles::utcStamp(now_()) + ".db");
    std::string why;
    if (SaveFiles::renameNoReplace(tmp, final, &why)) break;
    // If the target exists, the name was taken and the loop tries the next number; if it does not,
    // the move failed for another reason and retrying would not help.
    if (!std::filesystem::exists(final, ec)) {
      if (error) *error = why;
      SaveFiles::removeWithSideFiles(tmp);
      return {};
    }
  }
  if (!SaveFiles::syncDirectory(folder_, error)) return {};
  existing = newestFirst();
  // The list is newest first, so indexes from kKeep on are the oldest: with four backups only
  // index 3 goes.
  for (std::size_t k = kKeep; k < existing.size(); ++k) SaveFiles::removeWithSideFiles(existing[k]);
  return final;
}

}  // namespace bc::platform
