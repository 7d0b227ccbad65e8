#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/SaveBackups.h"
#include "platform/SaveConnection.h"
#include "platform/SaveSchema.h"
#include "platform/SaveTypes.h"

namespace bc::platform {

// Finds the save file in whatever state the last run left it and hands back
// an open, checked connection: opened as is, created, restored from the
// newest good backup, or started empty after moving a damaged file aside.
class SaveOpener {
 public:
  // `vfs` is the SQLite VFS for the save file itself, empty for the default.
  SaveOpener(std::filesystem::path dataDir, std::function<void(const std::string&)> log,
             std::function<std::chrono::system_clock::time_point()> now, std::string vfs = {});

  const std::filesystem::path& dataDir() const { return dir_; }
  const std::filesystem::path& dbPath() const { return db_; }
  SaveBackups& backups() { return backups_; }

  // The whole boot-time procedure. Throws SaveStoreError only when the file
  // cannot be looked at; a damaged file is repaired, never thrown about.
  SaveOpenReport open(SaveConnection& out);

  // Opens the file at dbPath() and checks it in full, without repairing or
  // writing anything until it has passed.
  SaveCheck openExisting(SaveConnection& out);

  // Throws SaveStoreError with the reason when the open file refuses a
  // write (read-only, full disk, failing device).
  void requireWritable(SaveConnection& db);

  // Puts a new empty save at dbPath() in one rename, so a crash leaves
  // either the old file or the new one. The live connection must be closed.
  bool installFresh(std::string* error);

  // Names of our temporary files beside the save file.
  std::filesystem::path tempFile(const char* purpose) const;

  void say(const std::string& line) const;

 private:
  SaveOpenReport openOrRepair(SaveConnection& out);
  // A name "<stem><UTC time>[-k].db" beside the save that neither it nor its log uses.
  std::string freeName(const std::string& stem) const;
  std::string moveAside();
  // The save file passes its check without the log beside it.
  bool goodWithoutLog();
  std::string setLogAside();
  bool restore(const std::filesystem::path& backup, SaveConnection& out, SaveOpenReport& report);
  void note(SaveOpenReport& report, const std::string& line) const;

  std::filesystem::path dir_;
  std::filesystem::path db_;
  std::function<void(const std::string&)> log_;
  std::function<std::chrono::system_clock::time_point()> now_;
  SaveBackups backups_;
  std::string vfs_;
};

}  // namespace bc::platform
