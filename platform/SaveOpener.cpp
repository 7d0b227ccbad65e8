#include "platform/SaveOpener.h"

#include <utility>

#include "platform/SaveFiles.h"

namespace bc::platform {

namespace {
constexpr const char* kSideSuffixes[] = {"-wal", "-journal", "-shm"};
}

SaveOpener::SaveOpener(std::filesystem::path dataDir, std::function<void(const std::string&)> log,
                       std::function<std::chrono::system_clock::time_point()> now, std::string vfs)
    : dir_(std::move(dataDir)),
      db_(dir_ / "SaveData.db"),
      log_(std::move(log)),
      now_(now ? std::move(now) : [] { return std::chrono::system_clock::now(); }),
      backups_(dir_ / "backups", now_),
      vfs_(std::move(vfs)) {}

std::filesystem::path SaveOpener::tempFile(const char* purpose) const {
  return dir_ / ("SaveData.db." + std::string(purpose));
}

void SaveOpener::say(const std::string& line) const {
  if (log_) log_("SaveStore: " + line);
}

void SaveOpener::note(SaveOpenReport& report, const std::string& line) const {
  say(line);
  if (!report.message.empty()) report.message += '\n';
  report.message += line;
}

SaveCheck SaveOpener::openExisting(SaveConnection& out) {
  std::error_code ec;
  const auto walSize = std::filesystem::file_size(SaveFiles::sideFile(db_, "-wal"), ec);
  if (auto c = SaveSchema::checkHeader(db_, ec || walSize == 0); !c.good()) return c;
  if (int rc = out.open(db_, false, vfs_.empty() ? nullptr : vfs_.c_str()); rc != SQLITE_OK) {
    auto c = SaveSchema::fromCode(rc, "opening", out);
    out.close();
    return c;
  }
  // Until the file has passed, nothing may write to it: closing the last
  // connection would otherwise checkpoint whatever log lies beside it into
  // the very file we are about to keep as evidence.
  sqlite3_db_config(out.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  SaveSchema::harden(out);
  // The full check: the quick one misses rows out of key order, and then the
  // game would play on a damaged file while a good backup waits.
  if (auto c = SaveSchema::check(out, true); !c.good()) {
    out.close();
    return c;
  }
  // WAL with a sync at every commit: one fsync per save, and readers never block.
  std::string mode;
  int rc = out.run("PRAGMA journal_mode = WAL", &mode);
  if (rc == SQLITE_OK && mode != "wal") rc = SQLITE_ERROR;
  if (rc == SQLITE_OK) rc = out.run("PRAGMA synchronous = FULL");
  if (rc != SQLITE_OK) {
    auto c = SaveSchema::fromCode(rc, "switching to write-ahead logging", out);
    out.close();
    return c;
  }
  // A clean close folds the log into the checked file and removes it.
  sqlite3_db_config(out.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {};
}

void SaveOpener::requireWritable(SaveConnection& db) {
  if (sqlite3_db_readonly(db.get(), "main") == 1)
    throw SaveStoreError("cannot write the save file " + db_.string() + ": it is read-only");
  // One small real write (a synced log frame): a file that opens but refuses
  // writes would otherwise lose every save of the session.
  const std::string probe = "PRAGMA user_version = " + std::to_string(SaveSchema::kSchemaVersion);
  if (db.run(probe) != SQLITE_OK)
    throw SaveStoreError("cannot write the save file " + db_.string() + ": " + db.errorText());
}

bool SaveOpener::installFresh(std::string* error) {
  const auto tmp = tempFile("new");
  SaveFiles::removeWithSideFiles(tmp);
  {
    SaveConnection c;
    if (c.open(tmp, true) != SQLITE_OK) {
      if (error) *error = "cannot create " + tmp.string() + ": " + c.errorText();
      return false;
    }
    SaveSchema::harden(c);
    if (!SaveSchema::create(c, error) || c.close() != SQLITE_OK) {
      SaveFiles::removeWithSideFiles(tmp);
      return false;
    }
  }
  if (!SaveFiles::syncFile(tmp, error)) return false;
  // Side files of whatever was there before would be read as part of the new file.
  std::error_code ec;
  for (const char* s : kSideSuffixes) std::filesystem::remove(SaveFiles::sideFile(db_, s), ec);
  return SaveFiles::renameReplace(tmp, db_, error);
}

std::string SaveOpener::freeName(const std::string& stem) const {
  const std::string base = (dir_ / (stem + SaveFiles::utcStamp(now_()))).string();
  std::error_code ec;
  for (int k = 1; k <= 1000; ++k) {
    std::string target = k == 1 ? base + ".db" : base + "-" + std::to_string(k) + ".db";
    if (!std::filesystem::exists(target, ec) && !std::filesystem::exists(target + "-wal", ec)) return target;
  }
  throw SaveStoreError("cannot find a free name beside the save to move a file to");
}

std::string SaveOpener::moveAside() {
  std::error_code ec;
  std::string target;
  for (;;) {
    target = freeName("SaveData.damaged-");
    std::string why;
    if (SaveFiles::renameNoReplace(db_, target, &why)) break;
    if (!std::filesystem::exists(target, ec)) throw SaveStoreError("cannot move the damaged save aside: " + why);
  }
  // Its log and journal go with it (they belong to that file, and left here
  // they would be replayed into the next one); the shared-memory index is
  // rebuilt from them, so it is simply dropped.
  for (const char* s : {"-wal", "-journal"}) {
    const auto side = SaveFiles::sideFile(db_, s);
    if (!std::filesystem::exists(side, ec)) continue;
    std::string why;
    if (!SaveFiles::renameNoReplace(side, target + s, &why)) {
      say("could not keep " + side.string() + " (" + why + "); removed it");
      std::filesystem::remove(side, ec);
    }
  }
  std::filesystem::remove(SaveFiles::sideFile(db_, "-shm"), ec);
  SaveFiles::syncDirectory(dir_, nullptr);
  return target;
}

bool SaveOpener::goodWithoutLog() {
  const auto alone = tempFile("alone");
  SaveFiles::removeWithSideFiles(alone);
  std::string why;
  const bool good = SaveFiles::copyFileDurably(db_, alone, &why) && SaveBackups::verifyFile(alone).good();
  SaveFiles::removeWithSideFiles(alone);
  return good;
}

std::string SaveOpener::setLogAside() {
  std::error_code ec;
  const auto wal = SaveFiles::sideFile(db_, "-wal");
  std::string target;
  std::string why;
  for (;;) {
    target = freeName("SaveData.stale-log-");
    if (SaveFiles::renameNoReplace(wal, target + "-wal", &why)) break;
    if (!std::filesystem::exists(target + "-wal", ec)) {
      // Left here the log would be read into the file again on every start.
      say("could not keep " + wal.string() + " (" + why + "); removed it");
      std::filesystem::remove(wal, ec);
      break;
    }
  }
  // The file as it was found, beside its log, for whoever looks into it.
  if (!SaveFiles::copyFileDurably(db_, target, &why)) say("could not keep a copy of the save beside its log (" + why + ")");
  std::filesystem::remove(SaveFiles::sideFile(db_, "-shm"), ec);
  SaveFiles::syncDirectory(dir_, nullptr);
  return target;
}

bool SaveOpener::restore(const std::filesystem::path& backup, SaveConnection& out, SaveOpenReport& report) {
  if (auto c = SaveBackups::verifyFile(backup); !c.good()) {
    note(report, "backup " + backup.string() + " is not usable (" + c.reason + "); skipped it");
    return false;
  }
  const auto tmp = tempFile("restore");
  std::string why;
  SaveFiles::removeWithSideFiles(tmp);
  if (!SaveFiles::copyFileDurably(backup, tmp, &why) || !SaveFiles::renameReplace(tmp, db_, &why)) {
    SaveFiles::removeWithSideFiles(tmp);
    note(report, "could not copy backup " + backup.string() + " (" + why + "); skipped it");
    return false;
  }
  if (auto c = openExisting(out); !c.good()) {
    SaveFiles::removeWithSideFiles(db_);
    note(report, "the copy of backup " + backup.string() + " did not open (" + c.reason + "); skipped it");
    return false;
  }
  report.outcome = SaveOpenReport::Outcome::RestoredFromBackup;
  report.restoredFrom = backup.string();
  note(report, "restored the save from backup " + backup.string());
  return true;
}

SaveOpenReport SaveOpener::open(SaveConnection& out) {
  SaveOpenReport report;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) throw SaveStoreError("cannot create the save folder " + dir_.string() + ": " + ec.message());
  // Leftovers of an operation that a crash cut short; none of them is the save.
  for (const char* purpose : {"new", "restore", "incoming", "snapshot", "alone"})
    SaveFiles::removeWithSideFiles(tempFile(purpose));

  std::string why;
  if (!std::filesystem::exists(db_, ec)) {
    for (const char* s : kSideSuffixes) {
      const auto side = SaveFiles::sideFile(db_, s);
      if (std::filesystem::remove(side, ec)) note(report, "removed " + side.string() + " left without its save file");
    }
    // A restore cut short after the damaged file went aside, or the file
    // alone lost: the backups still hold the game.
    const auto backups = backups_.newestFirst();
    if (!backups.empty()) {
      note(report, "the save file " + db_.string() + " is missing; restoring the newest good backup");
      for (const auto& backup : backups)
        if (restore(backup, out, report)) return report;
    }
    if (!installFresh(&why)) throw SaveStoreError("cannot create the save file: " + why);
    if (auto c = openExisting(out); !c.good()) throw SaveStoreError("the new save file did not open: " + c.reason);
    if (backups.empty()) {
      report.outcome = SaveOpenReport::Outcome::Created;
      note(report, "created a new save file " + db_.string());
    } else {
      report.outcome = SaveOpenReport::Outcome::NewAfterDamage;
      note(report, "no usable backup; started a new empty save");
    }
    return report;
  }

  const SaveCheck first = openExisting(out);
  if (first.good()) {
    report.outcome = SaveOpenReport::Outcome::Opened;
    return report;
  }
  if (first.verdict == SaveCheck::Verdict::Failed)
    throw SaveStoreError("cannot open the save file " + db_.string() + ": " + first.reason);
  out.close();

  // A log from another time (a crash long ago, a copied folder) read over a
  // good, newer file looks like damage: try the file on its own first.
  if (std::filesystem::exists(SaveFiles::sideFile(db_, "-wal"), ec) && goodWithoutLog()) {
    report.movedAsidePath = setLogAside();
    note(report, "the log beside " + db_.string() + " does not fit it (" + first.reason +
                     "); kept the file and the log as found in " + report.movedAsidePath +
                     " and opened the file without it");
    if (openExisting(out).good()) {
      report.outcome = SaveOpenReport::Outcome::SetLogAside;
      return report;
    }
    out.close();
  }

  report.movedAsidePath = moveAside();
  note(report, "save file " + db_.string() + " is damaged (" + first.reason + "); moved it to " + report.movedAsidePath);
  for (const auto& backup : backups_.newestFirst())
    if (restore(backup, out, report)) return report;

  if (!installFresh(&why)) throw SaveStoreError("cannot create a new save file: " + why);
  if (auto c = openExisting(out); !c.good()) throw SaveStoreError("the new save file did not open: " + c.reason);
  report.outcome = SaveOpenReport::Outcome::NewAfterDamage;
  note(report, "no usable backup; started a new empty save");
  return report;
}

}  // namespace bc::platform
