#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SaveTypes.h"

namespace bc::platform {

// The game's typed key-value save: one SQLite file, SaveData.db, in the data
// folder. Every save is on disk (WAL, synced) when the call returns.
//
// Keys and list tags are non-empty runs of ASCII letters, digits and
// underscores, case-sensitive. Any other key is logged and ignored: saves do
// nothing, loads return the absent value, exists() is false.
//
// Entries and lists are separate: a tag names a list, a key an entry, and the
// same word may be both. Saving a value under a key replaces whatever the key
// held, of any type.
//
// Loads of an absent key return 0, 0.0f, false or "". Loads with another type
// than the stored one:
//   loadInt   float -> truncated toward zero, clamped to the int range, NaN -> 0;
//             bool -> 0 or 1
//   loadFloat int -> nearest float; bool -> 0 or 1
//   loadBool  int or float -> not zero
//   text never reads as a number and numbers never read as text: such a load
//   returns the absent value and logs the mismatch.
// Floats read back bit for bit, except that every NaN reads back as the quiet NaN.
//
// Failures are logged, never thrown, once the store is open (see lastError()).
// The constructor throws SaveStoreError only when it cannot look at the file
// at all (no permission, locked by another process); a damaged file is moved
// aside and replaced by the newest good backup or a new empty save, and
// openReport() says which.
//
// Only one thread may use a store; calls are not reentrant.
class SaveStore {
 public:
  explicit SaveStore(SaveStoreOptions opts);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const SaveOpenReport& openReport() const { return report_; }

  bool exists(const std::string& key) const;
  std::int32_t loadInt(const std::string& key) const;
  float loadFloat(const std::string& key) const;
  bool loadBool(const std::string& key) const;
  std::string loadText(const std::string& key) const;
  // The items in the order saved; empty for an absent tag and for an empty list.
  std::vector<std::string> loadList(const std::string& tag) const;
  // True once a list was saved under `tag`, even an empty one.
  bool listExists(const std::string& tag) const;
  std::optional<SaveValue> get(const std::string& key) const;

  void saveInt(const std::string& key, std::int32_t v);
  void saveFloat(const std::string& key, float v);
  void saveBool(const std::string& key, bool v);
  void saveText(const std::string& key, const std::string& v);
  // Replaces the whole list in one transaction.
  void saveList(const std::string& tag, const std::vector<std::string>& items);

  // Replaces the file by an empty one in a single rename (a crash leaves the
  // old file or the empty one, never a mix) and drops its -wal/-shm files.
  // Backups are kept. The store is empty and usable afterwards.
  void deleteFile();

  // Empties the save and writes `entries` and `lists` in one transaction: a
  // crash leaves the old content or the new, never a mix or an empty file.
  // For starting over while keeping some values, where deleting the file and
  // writing them back one by one would lose them all to a crash in between.
  // Refuses the whole set, changing nothing, if any key or tag is invalid.
  bool resetTo(const std::vector<std::pair<std::string, SaveValue>>& entries,
               const std::vector<std::pair<std::string, std::vector<std::string>>>& lists);

  std::vector<std::pair<std::string, SaveValue>> entries() const;                // sorted by key
  std::vector<std::pair<std::string, std::vector<std::string>>> lists() const;   // sorted by tag, empty lists too

  // The whole save as one self-contained database file, consistent even while
  // recent saves sit in the WAL. Empty on failure (logged).
  std::vector<std::uint8_t> snapshotBytes();
  // Checks `bytes` in full in a temporary file (header, application id, schema
  // version, tables, integrity, rows), backs up the live file, then swaps the
  // new file in with a rename and reopens. On refusal the live store is
  // untouched, `error` says why and false is returned.
  bool replaceFromBytes(const std::vector<std::uint8_t>& bytes, std::string* error);

  // A verified backup into backups/ (the newest three are kept). Boot calls it
  // once after opening; replaceFromBytes() calls it before swapping.
  bool makeBackup();

  std::filesystem::path path() const;
  std::filesystem::path backupFolder() const;
  // The last failure a call logged, empty when none has.
  const std::string& lastError() const { return lastError_; }

  static bool isValidKey(std::string_view key);

 private:
  friend class SaveBatch;
  void beginBatch();
  void endBatch();

  struct Sql;

  bool checkKey(const std::string& key, const char* what) const;
  void writeEntry(const std::string& key, const SaveValue& v);
  // The bare writes, for use inside a transaction; SQLite result codes.
  int putEntry(const std::string& key, const SaveValue& v);
  int putListRows(const std::string& tag, const std::vector<std::string>& items);
  void fail(const std::string& what) const;
  void mismatch(const std::string& key, const SaveValue& v, const char* wanted) const;
  void openStatements();
  void closeDatabase();
  void reopenAfterSwap();

  SaveStoreOptions opts_;
  SaveOpenReport report_;
  std::unique_ptr<Sql> sql_;
  mutable std::string lastError_;
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // a transaction is open for the current batch
};

}  // namespace bc::platform
