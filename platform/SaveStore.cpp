#include "platform/SaveStore.h"

#include <cmath>
#include <limits>

#include "platform/SaveBackups.h"
#include "platform/SaveConnection.h"
#include "platform/SaveFiles.h"
#include "platform/SaveOpener.h"
#include "platform/SaveStatement.h"

namespace bc::platform {

// The connection and the statements kept prepared for its whole life.
struct SaveStore::Sql {
  Sql(const SaveStoreOptions& o) : opener(o.dataDir, o.log, o.now) {}

  SaveOpener opener;
  SaveConnection db;
  SaveStatement put, get, all;
  SaveStatement begin, commit, rollback;
  SaveStatement tagPut, tagHas, itemsClear, itemPut, itemsGet, listsAll;
  SaveStatement clearItems, clearTags, clearEntries;

  void finalizeAll() {
    for (SaveStatement* s : {&put, &get, &all, &begin, &commit, &rollback, &tagPut, &tagHas, &itemsClear, &itemPut,
                             &itemsGet, &listsAll, &clearItems, &clearTags, &clearEntries})
      s->finalize();
  }
};

namespace {

// Runs a prepared statement that returns no rows and readies it for the next call.
int runOnce(SaveStatement& st) {
  const int rc = st.step();
  st.reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::int32_t floatToInt(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exact in float, so these bounds are exact too.
  if (f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(f);
}

SaveValue readValue(const SaveStatement& st, int typeCol) {
  const int valueCol = typeCol + 1;
  switch (static_cast<SaveType>(st.columnInt(typeCol))) {
    case SaveType::Int: return SaveValue::ofInt(static_cast<std::int32_t>(st.columnInt(valueCol)));
    case SaveType::Float:
      // SQLite keeps a NaN as NULL.
      if (st.columnType(valueCol) == SQLITE_NULL) return SaveValue::ofFloat(std::numeric_limits<float>::quiet_NaN());
      return SaveValue::ofFloat(static_cast<float>(st.columnDouble(valueCol)));
    case SaveType::Bool: return SaveValue::ofBool(st.columnInt(valueCol) != 0);
    case SaveType::Text: return SaveValue::ofText(st.columnText(valueCol));
  }
  return SaveValue::ofInt(0);  // unreachable: the open check refuses other types
}

}  // namespace

SaveStore::SaveStore(SaveStoreOptions opts) : opts_(std::move(opts)), sql_(std::make_unique<Sql>(opts_)) {
  report_ = sql_->opener.open(sql_->db);
  openStatements();
}

SaveStore::~SaveStore() { closeDatabase(); }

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
  struct Item {
    SaveStatement* st;
    const char* sql;
  };
  const Item items[] = {
      {&sql_->put,
       "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&sql_->get, "SELECT type, value FROM entries WHERE key = ?1"},
      {&sql_->all, "SELECT key, type, value FROM entries ORDER BY key"},
      {&sql_->begin, "BEGIN IMMEDIATE"},
      {&sql_->commit, "COMMIT"},
      {&sql_->rollback, "ROLLBACK"},
      {&sql_->tagPut, "INSERT OR IGNORE INTO lists(tag) VALUES(?1)"},
      {&sql_->tagHas, "SELECT 1 FROM lists WHERE tag = ?1"},
      {&sql_->itemsClear, "DELETE FROM list_items WHERE tag = ?1"},
      {&sql_->itemPut, "INSERT INTO list_items(tag, pos, item) VALUES(?1, ?2, ?3)"},
      {&sql_->itemsGet, "SELECT item FROM list_items WHERE tag = ?1 ORDER BY pos"},
      {&sql_->listsAll,
       "SELECT l.tag, i.item FROM lists AS l LEFT JOIN list_items AS i ON i.tag = l.tag ORDER BY l.tag, i.pos"},
      {&sql_->clearItems, "DELETE FROM list_items"},
      {&sql_->clearTags, "DELETE FROM lists"},
      {&sql_->clearEntries, "DELETE FROM entries"},
  };
  for (const Item& it : items) {
    if (it.st->prepare(sql_->db.get(), it.sql, true) != SQLITE_OK)
      throw SaveStoreError("cannot prepare the save statements: " + sql_->db.errorText());
  }
}

void SaveStore::closeDatabase() {
  sql_->finalizeAll();
  if (sql_->db.close() != SQLITE_OK) fail("closing the save file did not finish cleanly");
}

void SaveStore::fail(const std::string& what) const {
  lastError_ = what;
  sql_->opener.say(what);
}

bool SaveStore::checkKey(const std::string& key, const char* what) const {
  if (isValidKey(key)) return true;
  fail(std::string("ignored ") + what + " with the key \"" + key + "\": keys are letters, digits and underscores");
  return false;
}

void SaveStore::mismatch(const std::string& key, const SaveValue& v, const char* wanted) const {
  fail("\"" + key + "\" holds " + v.describe() + ", not " + wanted + "; returned the empty value");
}

// ---- reading -------------------------------------------------------------

std::optional<SaveValue> SaveStore::get(const std::string& key) const {
  if (!checkKey(key, "a load")) return std::nullopt;
  if (!sql_->db.isOpen()) return std::nullopt;
  SaveStatement& st = sql_->get;
  st.bindText(1, key);
  std::optional<SaveValue> out;
  const int rc = st.step();
  if (rc == SQLITE_ROW) out = readValue(st, 0);
  st.reset();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail("cannot read \"" + key + "\": " + sql_->db.errorText());
  return out;
}

bool SaveStore::exists(const std::string& key) const { return get(key).has_value(); }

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
  std::vector<std::string> out;
  if (!checkKey(tag, "a list load") || !sql_->db.isOpen()) return out;
  SaveStatement& st = sql_->itemsGet;
  st.bindText(1, tag);
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) out.push_back(st.columnText(0));
  st.reset();
  if (rc != SQLITE_DONE) fail("cannot read the list \"" + tag + "\": " + sql_->db.errorText());
  return out;
}

bool SaveStore::listExists(const std::string& tag) const {
  if (!checkKey(tag, "a list lookup") || !sql_->db.isOpen()) return false;
  SaveStatement& st = sql_->tagHas;
  st.bindText(1, tag);
  const int rc = st.step();
  st.reset();
  return rc == SQLITE_ROW;
}

std::vector<std::pair<std::string, SaveValue>> SaveStore::entries() const {
  std::vector<std::pair<std::string, SaveValue>> out;
  if (!sql_->db.isOpen()) return out;
  SaveStatement& st = sql_->all;
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) out.emplace_back(st.columnText(0), readValue(st, 1));
  st.reset();
  if (rc != SQLITE_DONE) fail("cannot read the entries: " + sql_->db.errorText());
  return out;
}

std::vector<std::pair<std::string, std::vector<std::string>>> SaveStore::lists() const {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  if (!sql_->db.isOpen()) return out;
  SaveStatement& st = sql_->listsAll;
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) {
    std::string tag = st.columnText(0);
    if (out.empty() || out.back().first != tag) out.emplace_back(std::move(tag), std::vector<std::string>{});
    if (st.columnType(1) != SQLITE_NULL) out.back().second.push_back(st.columnText(1));
  }
  st.reset();
  if (rc != SQLITE_DONE) fail("cannot read the lists: " + sql_->db.errorText());
  return out;
}

// ---- writing -------------------------------------------------------------

void SaveStore::writeEntry(const std::string& key, const SaveValue& v) {
  if (!checkKey(key, "a save") || !sql_->db.isOpen()) return;
  if (putEntry(key, v) != SQLITE_OK) fail("cannot save \"" + key + "\": " + sql_->db.errorText());
}

int SaveStore::putEntry(const std::string& key, const SaveValue& v) {
  SaveStatement& st = sql_->put;
  st.bindText(1, key);
  st.bindInt(2, static_cast<int>(v.type));
  switch (v.type) {
    case SaveType::Int: st.bindInt(3, v.i); break;
    case SaveType::Float: st.bindDouble(3, static_cast<double>(v.f)); break;  // exact: double holds every float
    case SaveType::Bool: st.bindInt(3, v.b ? 1 : 0); break;
    case SaveType::Text: st.bindText(3, v.s); break;
  }
  return runOnce(st);
}

int SaveStore::putListRows(const std::string& tag, const std::vector<std::string>& items) {
  auto& q = *sql_;
  q.tagPut.bindText(1, tag);
  int rc = runOnce(q.tagPut);
  if (rc == SQLITE_OK) {
    q.itemsClear.bindText(1, tag);
    rc = runOnce(q.itemsClear);
  }
  for (std::size_t k = 0; rc == SQLITE_OK && k < items.size(); ++k) {
    q.itemPut.bindText(1, tag);
    q.itemPut.bindInt(2, static_cast<std::int64_t>(k));
    q.itemPut.bindText(3, items[k]);
    rc = runOnce(q.itemPut);
  }
  return rc;
}

void SaveStore::saveInt(const std::string& key, std::int32_t v) { writeEntry(key, SaveValue::ofInt(v)); }
void SaveStore::saveFloat(const std::string& key, float v) { writeEntry(key, SaveValue::ofFloat(v)); }
void SaveStore::saveBool(const std::string& key, bool v) { writeEntry(key, SaveValue::ofBool(v)); }
void SaveStore::saveText(const std::string& key, const std::string& v) { writeEntry(key, SaveValue::ofText(v)); }

void SaveStore::saveList(const std::string& tag, const std::vector<std::string>& items) {
  if (!checkKey(tag, "a list save") || !sql_->db.isOpen()) return;
  auto& q = *sql_;
  if (batchOpen_) {
    if (putListRows(tag, items) != SQLITE_OK) fail("cannot save the list \"" + tag + "\": " + q.db.errorText());
    return;
  }
  if (runOnce(q.begin) != SQLITE_OK) {
    fail("cannot save the list \"" + tag + "\": " + q.db.errorText());
    return;
  }
  int rc = putListRows(tag, items);
  if (rc == SQLITE_OK) rc = runOnce(q.commit);
  if (rc != SQLITE_OK) {
    const std::string why = q.db.errorText();
    if (!sqlite3_get_autocommit(q.db.get())) runOnce(q.rollback);
    fail("cannot save the list \"" + tag + "\": " + why);
  }
}

bool SaveStore::resetTo(const std::vector<std::pair<std::string, SaveValue>>& entries,
                        const std::vector<std::pair<std::string, std::vector<std::string>>>& lists) {
  // Every key first: a set with one bad key is refused before anything is touched.
  for (const auto& e : entries)
    if (!checkKey(e.first, "a reset")) return false;
  for (const auto& l : lists)
    if (!checkKey(l.first, "a reset")) return false;
  if (!sql_->db.isOpen()) return false;
  auto& q = *sql_;
  int rc = runOnce(q.begin);
  if (rc != SQLITE_OK) {
    fail("cannot reset the save: " + q.db.errorText());
    return false;
  }
  for (SaveStatement* clear : {&q.clearItems, &q.clearTags, &q.clearEntries})
    if (rc == SQLITE_OK) rc = runOnce(*clear);
  for (std::size_t k = 0; rc == SQLITE_OK && k < entries.size(); ++k) rc = putEntry(entries[k].first, entries[k].second);
  for (std::size_t k = 0; rc == SQLITE_OK && k < lists.size(); ++k) rc = putListRows(lists[k].first, lists[k].second);
  if (rc == SQLITE_OK) rc = runOnce(q.commit);
  if (rc != SQLITE_OK) {
    const std::string why = q.db.errorText();
    if (!sqlite3_get_autocommit(q.db.get())) runOnce(q.rollback);
    fail("cannot reset the save: " + why);
    return false;
  }
  sql_->opener.say("reset the save to " + std::to_string(entries.size()) + " entries and " +
                   std::to_string(lists.size()) + " lists");
  return true;
}

void SaveStore::beginBatch() {
  if (batchDepth_++ > 0 || !sql_->db.isOpen()) return;
  batchOpen_ = runOnce(sql_->begin) == SQLITE_OK;
  if (!batchOpen_) fail("cannot start a save batch: " + sql_->db.errorText());
}

void SaveStore::endBatch() {
  if (--batchDepth_ > 0 || !batchOpen_) return;
  batchOpen_ = false;
  if (runOnce(sql_->commit) != SQLITE_OK) {
    const std::string why = sql_->db.errorText();
    if (!sqlite3_get_autocommit(sql_->db.get())) runOnce(sql_->rollback);
    fail("cannot commit a save batch: " + why);
  }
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
  openStatements();
}

void SaveStore::deleteFile() {
  closeDatabase();
  std::string why;
  if (sql_->opener.installFresh(&why))
    sql_->opener.say("deleted the save file; started an empty one");
  else
    fail("cannot delete the save file: " + why);
  reopenAfterSwap();
}

std::vector<std::uint8_t> SaveStore::snapshotBytes() {
  std::vector<std::uint8_t> bytes;
  if (!sql_->db.isOpen()) return bytes;
  const auto tmp = sql_->opener.tempFile("snapshot");
  std::string why;
  if (!SaveBackups::copyDatabase(sql_->db, tmp, &why) || !SaveFiles::readFile(tmp, bytes, &why)) {
    bytes.clear();
    fail("cannot take a snapshot of the save: " + why);
  }
  SaveFiles::removeWithSideFiles(tmp);
  return bytes;
}

bool SaveStore::replaceFromBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    fail("refused to replace the save: " + why);
    return false;
  };
  if (!sql_->db.isOpen()) return refuse("the save store is not open");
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
  reopenAfterSwap();
  if (!swapped) return refuse(why);
  sql_->opener.say("replaced the save file with new data (" + std::to_string(bytes.size()) + " bytes)");
  return true;
}

bool SaveStore::makeBackup() {
  if (!sql_->db.isOpen()) return false;
  std::string why;
  const auto made = sql_->opener.backups().make(sql_->db, &why);
  if (made.empty()) {
    fail("backup failed: " + why);
    return false;
  }
  sql_->opener.say("made backup " + made.string());
  return true;
}

}  // namespace bc::platform
