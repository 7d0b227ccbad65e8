#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace bc::platform {

// The stored types. The numbers are written into the file, so never renumber.
enum class SaveType { Int = 0, Float = 1, Bool = 2, Text = 3 };

// One typed value. Only the field that matches `type` is meaningful; the
// others keep their defaults so that two equal values compare equal.
struct SaveValue {
  SaveType type;
  std::int32_t i = 0;
  float f = 0;
  bool b = false;
  std::string s;

  static SaveValue ofInt(std::int32_t v) { return SaveValue{SaveType::Int, v, 0, false, {}}; }
  static SaveValue ofFloat(float v) { return SaveValue{SaveType::Float, 0, v, false, {}}; }
  static SaveValue ofBool(bool v) { return SaveValue{SaveType::Bool, 0, 0, v, {}}; }
  static SaveValue ofText(std::string v) { return SaveValue{SaveType::Text, 0, 0, false, std::move(v)}; }

  // Floats compare by bit pattern so that -0 differs from 0 and a NaN equals itself.
  bool sameAs(const SaveValue& o) const;
  std::string describe() const;  // for logs and test messages
};

// What opening the save file found, so the game can tell the player.
struct SaveOpenReport {
  // SetLogAside: the file was good but the write-ahead log beside it was not
  // its own (a stale copy); the pair was kept as found and the file opened alone.
  enum class Outcome { Opened, Created, RestoredFromBackup, NewAfterDamage, SetLogAside };
  Outcome outcome = Outcome::Opened;
  std::string movedAsidePath;  // where the damaged file (or the file and its stale log) went
  std::string restoredFrom;    // the backup that was copied in (RestoredFromBackup only)
  std::string message;         // every log line the opening wrote, one per line
  bool damaged() const { return outcome == Outcome::RestoredFromBackup || outcome == Outcome::NewAfterDamage; }
};

struct SaveStoreOptions {
  std::filesystem::path dataDir;                                   // SaveData.db lives here
  std::function<void(const std::string&)> log;                     // one line per call, may be empty
  std::function<std::chrono::system_clock::time_point()> now;      // for damaged-file names; system clock if empty
  std::string vfs = {};  // SQLite VFS for the save file itself; the default when empty (tests inject disk faults here)
};

// Thrown only when the save file cannot even be looked at (no permission, a
// folder that cannot be made, the file locked by another process, the disk
// failing). A damaged file never throws: it is moved aside and replaced.
class SaveStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bc::platform
