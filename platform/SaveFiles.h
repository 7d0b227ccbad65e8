#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bc::platform {

// File-system steps the save store needs to be crash-safe: data and
// directory syncs, renames that never overwrite, and SQLite's side files.
class SaveFiles {
 public:
  // "20261222T100000Z": UTC, safe in a file name and sorts by time.
  static std::string utcStamp(std::chrono::system_clock::time_point t);

  static bool syncFile(const std::filesystem::path& file, std::string* error);
  // Makes a create, rename or unlink in `dir` survive a power cut.
  static bool syncDirectory(const std::filesystem::path& dir, std::string* error);
  static bool writeFileDurably(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                               std::string* error);
  static bool readFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string* error);
  static bool copyFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error);

  // Atomic rename that fails with an error instead of replacing an existing file.
  static bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error);
  // Atomic rename over `to`, then a sync of the folder.
  static bool renameReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error);

  // "<db>-wal", "<db>-shm", "<db>-journal".
  static std::filesystem::path sideFile(const std::filesystem::path& db, const char* suffix);
  // Removes a database file and every side file it may have left.
  static void removeWithSideFiles(const std::filesystem::path& db);
};

}  // namespace bc::platform
