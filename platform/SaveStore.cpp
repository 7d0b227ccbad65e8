/*
 * Keeps typed values and string lists in an SQLite file, with two layers in memory above it:
 * batch_ for the open batch and unsaved_ for changes not yet written. Reads ask batch_, then
 * unsaved_, then the file, so callers see their own changes at once. Writes pass through change()
 * into one of the layers, and flush() hands unsaved_ to the tables; if that fails, the changes
 * stay for a later try. Operations on the whole file close the database, swap the file and prepare
 * the statements again on the reopened connection.
 */
#include "platform/SaveStore.h"

#include <cmath>
#include <limits>
#include <map>

#include "platform/SaveBackups.h"
#include "platform/SaveConnection.h"
#include "platform/SaveFiles.h"
#include "platform/SaveOpener.h"
#include "platform/SaveTables.h"

namespace bc::platform {

// The connection and the statements kept prepared for its whole life.
struct SaveStore::Sql {
  Sql(const SaveStoreOptions& o) : opener(o.dataDir, o.log, o.now, o.vfs) {}

  SaveOpener opener;
  SaveConnection db;
  // Declared last, so it is destroyed first: SQLite does not fully close a connection while
  // statements on it remain.
  SaveTables tables;
};

namespace {

// Casting a float outside the int range is undefined, so such values saturate: 3e9 gives
// 2147483647. In range the fraction is dropped: -2.9 gives -2.
std::int32_t floatToInt(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exact in float, so these bounds are exact too.
  if (f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(f);
}

}  // namespace

// Sql is built from opts_, because opts has already been moved from. If opening or the write probe
// throws, no store exists and the destructor does not run.
SaveStore::SaveStore(SaveStoreOptions opts) : opts_(std::move(opts)), sql_(std::make_unique<Sql>(opts_)) {
  report_ = sql_->opener.open(sql_->db);
  sql_->opener.requireWritable(sql_->db);
  openStatements();
}

SaveStore::~SaveStore() {
  // One last try for what is still kept in memory; nobody is left to tell.
  health_ = nullptr;
  // Writes unsaved_ only; changes of a batch still open sit in batch_ and are not written.
  flush();
  closeDatabase();
}

// Must accept the same characters as the key patterns in SaveSchema's row check. A key allowed
// here but not there would be saved, and the whole file would then count as damaged at the next
// open.
bool SaveStore::isValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::filesystem::path SaveStore::path() const { return sql_->opener.dbPath(); }
std::filesystem::path SaveStore::backupFolder() const { return sql_->opener.backups().folder(); }

void SaveStore::openStatements() {
  if (sql_->tables.prepare(sql_->db) != SQLITE_OK)
    throw SaveStoreError("cannot prepare the save statements: " + sql_->db.errorText());
}

void SaveStore::closeDatabase() {
  // Statements go first, as an SQLite connection with live ones does not close fully.
  sql_->tables.finalize();
  if (sql_->db.close() != SQLITE_OK) fail("closing the save file did not finish cleanly");
}

void SaveStore::fail(const std::string& what) const {
  // Set for each failure, even when the limiter keeps the line out of the log.
  lastError_ = what;
  const std::string line = limiter_.admit(what);
  if (!line.empty()) sql_->opener.say(line);
}

bool SaveStore::checkKey(const std::string& key, const char* what) const {
  if (isValidKey(key)) return true;
  fail(std::string("ignored ") + what + " with the key \"" + SaveLogLimiter::quote(key) +
       "\": keys are letters, digits and underscores");
  return false;
}

void SaveStore::mismatch(const std::string& key, const SaveValue& v, const char* wanted) const {
  const std::string held = v.type == SaveType::Text ? "text \"" + SaveLogLimiter::quote(v.s) + "\"" : v.describe();
  fail("\"" + key + "\" holds " + held + ", not " + wanted + "; returned the empty value");
}

// ---- reading -------------------------------------------------------------

std::optional<SaveValue> SaveStore::readEntry(const std::string& key) const {
  std::optional<SaveValue> out;
  if (!sql_->db.isOpen()) return out;
  if (sql_->tables.entry(key, out) != SQLITE_OK) fail("cannot read \"" + key + "\": " + sql_->db.errorText());
  return out;
}

std::optional<SaveValue> SaveStore::lookup(const std::string& key) const {
  const SaveValue* v = nullptr;
  // Newest layer first. Absent ends the search: going on would let a value that this layer says is
  // gone show through from an older layer or the file. Only Nothing passes the question down.
  for (const SaveChanges* layer : {&batch_, &unsaved_}) {
    switch (layer->entry(key, &v)) {
      case SaveChanges::Says::Value: return *v;
      case SaveChanges::Says::Absent: return std::nullopt;
      case SaveChanges::Says::Nothing: break;
    }
  }
  return readEntry(key);
}

std::optional<std::vector<std::string>> SaveStore::lookupList(const std::string& tag) const {
  const std::vector<std::string>* items = nullptr;
  for (const SaveChanges* layer : {&batch_, &unsaved_}) {
    switch (layer->list(tag, &items)) {
      case SaveChanges::Says::Value: return *items;
      case SaveChanges::Says::Absent: return std::nullopt;
      case SaveChanges::Says::Nothing: break;
    }
  }
  std::optional<std::vector<std::string>> out;
  if (!sql_->db.isOpen()) return out;
  if (sql_->tables.list(tag, out) != SQLITE_OK)
    fail("cannot read the list \"" + tag + "\": " + sql_->db.errorText());
  return out;
}

std::optional<SaveValue> SaveStore::get(const std::string& key) const {
  if (!checkKey(key, "a load")) return std::nullopt;
  return lookup(key);
}

bool SaveStore::exists(const std::string& key) const { return get(key).has_value(); }

// A missing key, a refused key and a text all give 0; exists() tells a stored 0 from no entry.
std::int32_t SaveStore::loadInt(const std::string& key) const {
  const auto v = get(key);
  if (!v) return 0;
  switch (v->type) {
    case SaveType::Int: return v->i;
    case SaveType::Float: return floatToInt(v->f);
    case SaveType::Bool: return v->b ? 1 : 0;
    case SaveType::Text: mismatch(key, *v, "an int"); return 0;
  }
  return 0;
}

float SaveStore::loadFloat(const std::string& key) const {
  const auto v = get(key);
  if (!v) return 0.0f;
  switch (v->type) {
    // A float holds whole numbers exactly only up to 2^24: 16777217 loads as 16777216.
    case SaveType::Int: return static_cast<float>(v->i);
    case SaveType::Float: return v->f;
    case SaveType::Bool: return v->b ? 1.0f : 0.0f;
    case SaveType::Text: mismatch(key, *v, "a float"); return 0.0f;
  }
  return 0.0f;
}

bool SaveStore::loadBool(const std::string& key) const {
  const auto v = get(key);
  if (!v) return false;
  switch (v->type) {
    case SaveType::Int: return v->i != 0;
    // No rounding first: 0.5 loads as true, though loadInt() gives 0 for it.
    case SaveType::Float: return v->f != 0.0f;
    case SaveType::Bool: return v->b;
    case SaveType::Text: mismatch(key, *v, "a bool"); return false;
  }
  return false;
}

std::string SaveStore::loadText(const std::string& key) const {
  auto v = get(key);
  if (!v) return {};
  if (v->type != SaveType::Text) {
    mismatch(key, *v, "a text");
    return {};
  }
  return std::move(v->s);
}

std::vector<std::string> SaveStore::loadList(const std::string& tag) const {
  if (!checkKey(tag, "a list load")) return {};
  auto items = lookupList(tag);
  return items ? std::move(*items) : std::vector<std::string>{};
}

bool SaveStore::listExists(const std::string& tag) const {
  if (!checkKey(tag, "a list lookup")) return false;
  return lookupList(tag).has_value();
}

std::vector<std::pair<std::string, SaveValue>> SaveStore::entries() const {
  std::map<std::string, SaveValue> all;
  // A clear in either layer hides the file, so reading it would be wasted.
  if (sql_->db.isOpen() && !batch_.clears() && !unsaved_.clears()) {
    if (sql_->tables.allEntries(all) != SQLITE_OK) fail("cannot read the entries: " + sql_->db.errorText());
  }
  // Oldest first, so newer values overwrite: with a=1, b=2 in the file, b=3 in unsaved_ and c=4 in
  // batch_, the result is a=1, b=3, c=4. A clear in batch_ also drops what unsaved_ added.
  for (const SaveChanges* layer : {&unsaved_, &batch_}) {
    if (layer->clears()) all.clear();
    for (const auto& [k, v] : layer->entries()) all.insert_or_assign(k, v);
  }
  return {all.begin(), all.end()};
}

std::vector<std::pair<std::string, std::vector<std::string>>> SaveStore::lists() const {
  std::map<std::string, std::vector<std::string>> all;
  if (sql_->db.isOpen() && !batch_.clears() && !unsaved_.clears()) {
    if (sql_->tables.allLists(all) != SQLITE_OK) fail("cannot read the lists: " + sql_->db.errorText());
  }
  for (const SaveChanges* layer : {&unsaved_, &batch_}) {
    if (layer->clears()) all.clear();
    // A list is taken whole from the newest layer that has it; items are not merged.
    for (const auto& [t, items] : layer->lists()) all.insert_or_assign(t, items);
  }
  return {all.begin(), all.end()};
}

// ---- writing -------------------------------------------------------------

bool SaveStore::flush() {
  if (unsaved_.empty()) return true;
  if (!sql_->db.isOpen()) {
    markFailing("the save file is not open");
    return false;
  }
  std::string why;
  // unsaved_ is cleared only after a successful write, so after a failure the next attempt sends
  // the same changes.
  if (sql_->tables.write(unsaved_, &why) != SQLITE_OK) {
    markFailing(why);
    return false;
  }
  const std::size_t written = unsaved_.size();
  unsaved_.clear();
  if (failing_) {
    // Said before markWritten(), which sets the count of failed attempts back to 0.
    sql_->opener.say("the save is written again: " + std::to_string(written) + " unsaved changes after " +
                     std::to_string(failedAttempts_) + " failed attempts");
    markWritten();
  }
  return true;
}

// Logs when the trouble starts or its reason changes, but calls health_ only when it starts. Three
// failures in a row with the same reason give one log line, one call and failedAttempts_ = 3.
void SaveStore::markFailing(const std::string& why) {
  ++failedAttempts_;
  if (failing_ && why == writeProblem_) return;  // the same trouble again: counted, not logged
  const bool started = !failing_;
  failing_ = true;
  writeProblem_ = why;
  lastError_ = "cannot write the save (" + why + "); " + std::to_string(unsaved_.size()) +
               " changes are kept in memory until a write succeeds";
  sql_->opener.say(lastError_);
  if (started && health_) health_(true, why);
}

// Callers check failing_ first, so health_ hears of a recovery only after a failure.
void SaveStore::markWritten() {
  failing_ = false;
  writeProblem_.clear();
  failedAttempts_ = 0;
  if (health_) health_(false, {});
}

std::size_t SaveStore::unsavedChanges() const { return unsaved_.size(); }

bool SaveStore::retryUnsaved() {
  // Nothing is written during a batch; the result only tells whether older changes are still
  // waiting.
  if (batchDepth_ > 0) return unsaved_.empty();
  return flush();
}

// Runs `edit` exactly once, before returning, so the lambdas may capture their arguments by
// reference. Inside a batch the edit reaches batch_ alone, and endBatch() decides whether it
// counts.
void SaveStore::change(const std::function<void(SaveChanges&)>& edit) {
  if (batchDepth_ > 0) {
    edit(batch_);
    return;
  }
  edit(unsaved_);
  // While the disk refuses writes, saves wait for the next retry.
  if (!failing_) flush();
}

void SaveStore::saveInt(const std::string& key, std::int32_t v) {
  if (checkKey(key, "a save")) change([&](SaveChanges& c) { c.setEntry(key, SaveValue::ofInt(v)); });
}
void SaveStore::saveFloat(const std::string& key, float v) {
  if (checkKey(key, "a save")) change([&](SaveChanges& c) { c.setEntry(key, SaveValue::ofFloat(v)); });
}
void SaveStore::saveBool(const std::string& key, bool v) {
  if (checkKey(key, "a save")) change([&](SaveChanges& c) { c.setEntry(key, SaveValue::ofBool(v)); });
}
void SaveStore::saveText(const std::string& key, const std::string& v) {
  if (checkKey(key, "a save")) change([&](SaveChanges& c) { c.setEntry(key, SaveValue::ofText(v)); });
}

void SaveStore::saveList(const std::string& tag, const std::vector<std::string>& items) {
  if (checkKey(tag, "a list save")) change([&](SaveChanges& c) { c.setList(tag, items); });
}

bool SaveStore::resetTo(const std::vector<std::pair<std::string, SaveValue>>& entries,
                        const std::vector<std::pair<std::string, std::vector<std::string>>>& lists) {
  // Every key first: a set with one bad key is refused before anything is touched.
  for (const auto& e : entries)
    if (!checkKey(e.first, "a reset")) return false;
  for (const auto& l : lists)
    if (!checkKey(l.first, "a reset")) return false;
  change([&](SaveChanges& c) {
    // Must come before the new values, or it would wipe them too. Being one edit, the clear and
    // the values are never flushed separately.
    c.clearAll();
    for (const auto& [k, v] : entries) c.setEntry(k, v);
    for (const auto& [t, items] : lists) c.setList(t, items);
  });
  sql_->opener.say("reset the save to " + std::to_string(entries.size()) + " entries and " +
                   std::to_string(lists.size()) + " lists");
  // True means the set was accepted; it may still wait in memory or in an open batch.
  return true;
}

void SaveStore::beginBatch() {
  if (batchDepth_++ == 0) batchBroken_ = false;
}

void SaveStore::endBatch(bool unwinding) {
  // An error in an inner batch spoils the whole outer one, even if the outer one ends normally:
  // the mark stays until the depth is back to 0, and then all changes are dropped together.
  if (unwinding) batchBroken_ = true;
  if (--batchDepth_ > 0) return;
  if (batchBroken_) {
    if (!batch_.empty())
      fail("dropped a save batch of " + std::to_string(batch_.size()) + " changes: an error cut it short");
    batch_.clear();
    batchBroken_ = false;
    return;
  }
  // Applied on top of the older unsaved changes, so the batch wins where both touch the same key.
  unsaved_.apply(batch_);
  batch_.clear();
  if (!failing_) flush();
}

// ---- whole file ----------------------------------------------------------

void SaveStore::reopenAfterSwap() {
  auto check = sql_->opener.openExisting(sql_->db);
  if (!check.good()) {
    // The file on disk is not what we just put there: repair as at boot,
    // which falls back on the backup taken before the swap.
    fail("the save file did not reopen (" + check.reason + "); repairing it");
    report_ = sql_->opener.open(sql_->db);
  }
  // closeDatabase() finalized the statements, and they belonged to the old connection anyway.
  openStatements();
}

void SaveStore::deleteFile() {
  if (batchDepth_ > 0) {
    // The file stays in place: the deletion becomes a clear inside the batch and is dropped with
    // it if the batch breaks.
    batch_.clearAll();
    return;
  }
  closeDatabase();
  std::string why;
  const bool fresh = sql_->opener.installFresh(&why);
  // Needed even when installFresh() failed, since the store was closed above and must not stay so.
  reopenAfterSwap();
  // These changes were meant for the old contents; kept, the next flush would write them into the
  // empty file.
  unsaved_.clear();
  if (fresh) {
    sql_->opener.say("deleted the save file; started an empty one");
    if (failing_) markWritten();
    return;
  }
  // The old file is still there: empty it the ordinary way, kept in memory
  // like any save if that fails too.
  fail("cannot delete the save file: " + why);
  change([](SaveChanges& c) { c.clearAll(); });
}

std::vector<std::uint8_t> SaveStore::snapshotBytes() {
  std::vector<std::uint8_t> bytes;
  if (!sql_->db.isOpen()) return bytes;
  // The copy is made from the database, so changes held only in memory would be absent from it. An
  // empty result means failure.
  if (!flush()) {
    fail("cannot take a snapshot of the save: " + std::to_string(unsaved_.size()) +
         " changes are not on disk (" + writeProblem_ + ")");
    return bytes;
  }
  // SaveOpener::open() removes leftovers by a fixed list of purposes; a new purpose name must be
  // added there too.
  const auto tmp = sql_->opener.tempFile("snapshot");
  std::string why;
  if (!SaveBackups::copyDatabase(sql_->db, tmp, &why) || !SaveFiles::readFile(tmp, bytes, &why)) {
    bytes.clear();
    fail("cannot take a snapshot of the save: " + why);
  }
  SaveFiles::removeWithSideFiles(tmp);
  return bytes;
}

// The new bytes are written to a temporary file, synced and verified, and the current save is
// backed up, all before the live file is touched. A refusal up to that point leaves the store open
// on a save file.
bool SaveStore::replaceFromBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    fail("refused to replace the save: " + why);
    return false;
  };
  if (!sql_->db.isOpen()) return refuse("the save store is not open");
  if (batchDepth_ > 0) return refuse("a save batch is open");
  const auto tmp = sql_->opener.tempFile("incoming");
  std::string why;
  SaveFiles::removeWithSideFiles(tmp);
  if (!SaveFiles::writeFileDurably(tmp, bytes, &why)) {
    SaveFiles::removeWithSideFiles(tmp);
    return refuse(why);
  }
  if (auto c = SaveBackups::verifyFile(tmp); !c.good()) {
    SaveFiles::removeWithSideFiles(tmp);
    return refuse("the new save is not valid: " + c.reason);
  }
  // Has to run before closeDatabase(), because the backup is made through the live connection.
  if (!makeBackup()) {
    SaveFiles::removeWithSideFiles(tmp);
    return refuse("could not back up the current save first: " + lastError_);
  }
  closeDatabase();
  // A clean close leaves no WAL; one still there would be replayed into the new file.
  for (const char* s : {"-wal", "-shm", "-journal"}) {
    std::error_code ec;
    std::filesystem::remove(SaveFiles::sideFile(path(), s), ec);
  }
  const bool swapped = SaveFiles::renameReplace(tmp, path(), &why);
  if (!swapped) SaveFiles::removeWithSideFiles(tmp);
  // Runs after a failed rename as well, to reopen the old file. Only a completed swap goes on to
  // drop unsaved_, which belonged to the replaced save.
  reopenAfterSwap();
  if (!swapped) return refuse(why);
  unsaved_.clear();
  if (failing_) markWritten();
  sql_->opener.say("replaced the save file with new data (" + std::to_string(bytes.size()) + " bytes)");
  return true;
}

bool SaveStore::makeBackup() {
  if (!sql_->db.isOpen()) return false;
  std::string why;
  bool liveDamaged = false;
  const auto made = sql_->opener.backups().make(sql_->db, &why, &liveDamaged);
  if (made.empty()) {
    fail("backup failed: " + why);
    if (liveDamaged) {
      // A copy is page for page the live file: playing on would keep the
      // damage and, three backups later, spread it to all of them.
      sql_->opener.say("the save file itself is damaged; repairing it as at start");
      closeDatabase();
      // Unlike the constructor, a failed repair here does not throw to the caller: the store lives
      // on without a file.
      try {
        report_ = sql_->opener.open(sql_->db);
        openStatements();
      } catch (const SaveStoreError& e) {
        // No file to play on: saves are kept in memory and retried.
        sql_->tables.finalize();
        sql_->db.close();
        fail(std::string("could not repair the save file: ") + e.what());
      }
      // Writes what was waiting into the repaired file. If the repair failed and changes are
      // waiting, this marks the store as failing, so health_ is told.
      flush();
    }
    // False even after a good repair, since no backup was made.
    return false;
  }
  sql_->opener.say("made backup " + made.string());
  return true;
}

}  // namespace bc::platform
