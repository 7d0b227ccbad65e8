#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SaveConnection.h"
#include "platform/SaveSchema.h"

namespace bc::platform {

// The folder of verified backups beside the save file. Each backup is a
// self-contained database (no side files) made with SQLite's backup API,
// checked in full before it gets its final name.
class SaveBackups {
 public:
  static constexpr std::size_t kKeep = 3;

  SaveBackups(std::filesystem::path folder, std::function<std::chrono::system_clock::time_point()> now);

  const std::filesystem::path& folder() const { return folder_; }

  // Backs up the open database, verifies the copy, names it
  // SaveData.backup-<sequence>-<UTC time>.db and drops all but the newest kKeep.
  // Returns the new file, or an empty path and `error`; `liveDamaged` is set
  // when the copy failed its check as damaged, which means the live file is.
  std::filesystem::path make(SaveConnection& live, std::string* error, bool* liveDamaged = nullptr);

  // What a backup's name says: its sequence number and when it was made (UTC,
  // whole seconds). None for a file not named as make() names backups.
  struct NameInfo {
    long long sequence = 0;
    std::chrono::system_clock::time_point madeAt;
  };
  static std::optional<NameInfo> readName(const std::filesystem::path& backup);

  // Backups, newest (highest sequence) first.
  std::vector<std::filesystem::path> newestFirst() const;

  // Copies an open database into a new self-contained file at `to` with the
  // backup API: a consistent image even while the source's WAL holds changes.
  static bool copyDatabase(SaveConnection& from, const std::filesystem::path& to, std::string* error);
  // Header, ids, layout, full integrity check and row check of a file on disk.
  static SaveCheck verifyFile(const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
  std::function<std::chrono::system_clock::time_point()> now_;
};

}  // namespace bc::platform
