#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SaveChanges.h"
#include "platform/SaveLogLimiter.h"
#include "platform/SaveTypes.h"

namespace bc::platform {

// The game's typed key-value save: one SQLite file, SaveData.db, in the data
// folder. Every save is on disk (WAL, synced) when the call returns, unless
// it is inside a batch or the disk is refusing writes (both below).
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
// Batches (SaveBatch). While a batch is open, saves are held in memory and
// loads see them; when the outermost batch closes they are written in one
// transaction. Nested batches join the outermost one. A batch left by an
// exception, at any depth, is dropped whole: none of its saves reach the disk
// and loads no longer see them. So a purchase that saves its price and its
// effect inside one batch is on disk whole or not at all, whatever happens
// in between (a crash, an error, a full disk).
//
// Writes that fail. When the disk refuses a write (read-only file, disk full,
// I/O error), the changes stay in memory as unsaved changes: loads see them,
// writeFailing() turns true and the health listener hears it at once. From
// then on saves only add to the unsaved changes, and retryUnsaved() (the game
// calls it every few seconds) writes all of them in one transaction, so a
// batch that failed is never written in part. The log says when writing
// starts failing and when it works again, not every failed attempt.
//
// Failures are logged, never thrown, once the store is open (see lastError()).
// Repeated identical lines are counted rather than repeated, and quoted keys
// and values are cut to a short prefix. The constructor throws SaveStoreError
// when it cannot look at the file at all (no permission, locked by another
// process) or the file cannot be written (read-only, disk refusing writes),
// with the reason. A damaged file is moved aside and replaced by the newest
// good backup or a new empty save, and openReport() says which; a missing
// file with good backups beside it is restored from the newest of them.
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
  // Backups are kept. The store is empty and usable afterwards, and unsaved
  // changes are dropped. Inside a batch it empties the save as part of the
  // batch instead, written with it in one transaction.
  void deleteFile();

  // Empties the save and writes `entries` and `lists` in one transaction: a
  // crash leaves the old content or the new, never a mix or an empty file.
  // For starting over while keeping some values, where deleting the file and
  // writing them back one by one would lose them all to a crash in between.
  // Refuses the whole set, changing nothing, if any key or tag is invalid
  // (false). A write that fails keeps the new content as unsaved changes,
  // like any save; writeFailing() tells. Inside a batch it joins the batch.
  bool resetTo(const std::vector<std::pair<std::string, SaveValue>>& entries,
               const std::vector<std::pair<std::string, std::vector<std::string>>>& lists);

  // What loads see, unsaved changes and an open batch included.
  std::vector<std::pair<std::string, SaveValue>> entries() const;                // sorted by key
  std::vector<std::pair<std::string, std::vector<std::string>>> lists() const;   // sorted by tag, empty lists too

  // The whole save as one self-contained database file, consistent even while
  // recent saves sit in the WAL. It holds what is on disk: an open batch is
  // not in it, and while unsaved changes cannot be written it is refused.
  // Empty on failure (logged).
  std::vector<std::uint8_t> snapshotBytes();
  // Checks `bytes` in full in a temporary file (header, application id, schema
  // version, tables, integrity, rows), backs up the live file, then swaps the
  // new file in with a rename and reopens. On refusal the live store is
  // untouched, `error` says why and false is returned. Refused inside a
  // batch; on success unsaved changes are dropped (the new file replaces them).
  bool replaceFromBytes(const std::vector<std::uint8_t>& bytes, std::string* error);

  // A verified backup into backups/ (the newest three are kept). Boot calls it
  // once after opening; replaceFromBytes() calls it before swapping. A copy
  // that fails its check because the live file is damaged gets the live file
  // repaired as at boot (moved aside, the newest good backup restored).
  bool makeBackup();

  // ---- write health ----
  // True from a failed write until a retry gets every unsaved change onto disk.
  bool writeFailing() const { return failing_; }
  // Why the last write failed, as SQLite put it ("database or disk is full");
  // empty while writes work.
  const std::string& writeProblem() const { return writeProblem_; }
  // Changes held in memory, not on disk yet (an open batch not counted).
  std::size_t unsavedChanges() const;
  // Tries once to write every unsaved change in one transaction; true when
  // none is left. Does nothing inside a batch.
  bool retryUnsaved();
  // Called with (true, reason) when writes start failing and (false, "")
  // once everything is written again.
  using HealthListener = std::function<void(bool failing, const std::string& why)>;
  void setHealthListener(HealthListener l) { health_ = std::move(l); }

  std::filesystem::path path() const;
  std::filesystem::path backupFolder() const;
  // The last failure a call logged, empty when none has.
  const std::string& lastError() const { return lastError_; }

  static bool isValidKey(std::string_view key);

 private:
  friend class SaveBatch;
  void beginBatch();
  // `unwinding`: the batch's scope is being left by an exception.
  void endBatch(bool unwinding);

  struct Sql;

  bool checkKey(const std::string& key, const char* what) const;
  // Where a change goes: the open batch, or the unsaved changes, written at once.
  void change(const std::function<void(SaveChanges&)>& edit);
  // The value a load sees: open batch, then unsaved changes, then the file.
  std::optional<SaveValue> lookup(const std::string& key) const;
  std::optional<std::vector<std::string>> lookupList(const std::string& tag) const;
  std::optional<SaveValue> readEntry(const std::string& key) const;
  // Writes every unsaved change in one transaction and updates the health.
  bool flush();
  void markFailing(const std::string& why);
  void markWritten();
  void fail(const std::string& what) const;
  void mismatch(const std::string& key, const SaveValue& v, const char* wanted) const;
  void openStatements();
  void closeDatabase();
  void reopenAfterSwap();

  SaveStoreOptions opts_;
  SaveOpenReport report_;
  std::unique_ptr<Sql> sql_;
  mutable std::string lastError_;
  mutable SaveLogLimiter limiter_;
  SaveChanges unsaved_;
  SaveChanges batch_;
  int batchDepth_ = 0;
  bool batchBroken_ = false;  // an exception left the batch: drop it when it closes
  bool failing_ = false;
  std::string writeProblem_;
  std::uint64_t failedAttempts_ = 0;
  HealthListener health_;
};

}  // namespace bc::platform
