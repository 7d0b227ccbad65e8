/*
 * Maps typed values and lists onto three SQLite tables: entries has one typed row per key, lists
 * one row per tag, list_items the items by position. prepare() must succeed first, because the
 * other methods only bind, step and reset the statements it compiled. Reads copy rows into the
 * caller's output, while write() turns a set of changes into one transaction. Statements are reset
 * before a method returns, so no cursor stays open between calls.
 */
#include "platform/SaveTables.h"

#include <cstdint>
#include <limits>

namespace bc::platform {

namespace {

// Runs a prepared statement that returns no rows and readies it for the next call.
int runOnce(SaveStatement& st) {
  const int rc = st.step();
  st.reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Expects the value in the column right after the type, so both SELECTs list them in that order:
// entry() passes 0, allEntries() passes 1 because the key comes first.
SaveValue readValue(const SaveStatement& st, int typeCol) {
  const int valueCol = typeCol + 1;
  switch (static_cast<SaveType>(st.columnInt(typeCol))) {
    case SaveType::Int: return SaveValue::ofInt(static_cast<std::int32_t>(st.columnInt(valueCol)));
    case SaveType::Float:
      // SQLite keeps a NaN as NULL.
      if (st.columnType(valueCol) == SQLITE_NULL) return SaveValue::ofFloat(std::numeric_limits<float>::quiet_NaN());
      // Narrowing loses nothing, since putEntry() stored a widened float.
      return SaveValue::ofFloat(static_cast<float>(st.columnDouble(valueCol)));
    case SaveType::Bool: return SaveValue::ofBool(st.columnInt(valueCol) != 0);
    case SaveType::Text: return SaveValue::ofText(st.columnText(valueCol));
  }
  return SaveValue::ofInt(0);  // unreachable: the open check refuses other types
}

int done(int rc) { return rc == SQLITE_DONE ? SQLITE_OK : rc; }

}  // namespace

// The tables must already exist, as SQLite compiles each statement against the schema. Keeps a
// pointer to `db`, which write() uses later, and stops at the first statement that fails.
int SaveTables::prepare(SaveConnection& db) {
  db_ = &db;
  struct Item {
    SaveStatement* st;
    const char* sql;
  };
  // BEGIN IMMEDIATE takes the write lock at once, so a locked file fails before anything has
  // changed.
  const Item items[] = {
      {&put_,
       "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&get_, "SELECT type, value FROM entries WHERE key = ?1"},
      {&all_, "SELECT key, type, value FROM entries ORDER BY key"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&tagPut_, "INSERT OR IGNORE INTO lists(tag) VALUES(?1)"},
      {&tagHas_, "SELECT 1 FROM lists WHERE tag = ?1"},
      {&itemsClear_, "DELETE FROM list_items WHERE tag = ?1"},
      {&itemPut_, "INSERT INTO list_items(tag, pos, item) VALUES(?1, ?2, ?3)"},
      {&itemsGet_, "SELECT item FROM list_items WHERE tag = ?1 ORDER BY pos"},
      {&listsAll_,
       "SELECT l.tag, i.item FROM lists AS l LEFT JOIN list_items AS i ON i.tag = l.tag ORDER BY l.tag, i.pos"},
      {&clearItems_, "DELETE FROM list_items"},
      {&clearTags_, "DELETE FROM lists"},
      {&clearEntries_, "DELETE FROM entries"},
  };
  for (const Item& it : items)
    if (int rc = it.st->prepare(db.get(), it.sql, true); rc != SQLITE_OK) return rc;
  return SQLITE_OK;
}

void SaveTables::finalize() {
  // Keep in step with the table in prepare().
  for (SaveStatement* s : {&put_, &get_, &all_, &begin_, &commit_, &rollback_, &tagPut_, &tagHas_, &itemsClear_,
                           &itemPut_, &itemsGet_, &listsAll_, &clearItems_, &clearTags_, &clearEntries_})
    s->finalize();
}

// An absent key is not an error: it returns SQLITE_OK and leaves `out` untouched.
int SaveTables::entry(const std::string& key, std::optional<SaveValue>& out) {
  get_.bindText(1, key);
  const int rc = get_.step();
  if (rc == SQLITE_ROW) out = readValue(get_, 0);
  get_.reset();
  return rc == SQLITE_ROW ? SQLITE_OK : done(rc);
}

// The tag is looked up first, because an empty list and an absent one both yield no items.
int SaveTables::list(const std::string& tag, std::optional<std::vector<std::string>>& out) {
  tagHas_.bindText(1, tag);
  const int found = tagHas_.step();
  tagHas_.reset();
  if (found != SQLITE_ROW) return done(found);
  std::vector<std::string> items;
  itemsGet_.bindText(1, tag);
  int rc;
  while ((rc = itemsGet_.step()) == SQLITE_ROW) items.push_back(itemsGet_.columnText(0));
  itemsGet_.reset();
  // Set only after the last row, so a read that breaks off never passes for a shorter list.
  if (rc == SQLITE_DONE) out = std::move(items);
  return done(rc);
}

int SaveTables::allEntries(std::map<std::string, SaveValue>& out) {
  int rc;
  while ((rc = all_.step()) == SQLITE_ROW) out.insert_or_assign(all_.columnText(0), readValue(all_, 1));
  all_.reset();
  return done(rc);
}

int SaveTables::allLists(std::map<std::string, std::vector<std::string>>& out) {
  int rc;
  while ((rc = listsAll_.step()) == SQLITE_ROW) {
    // Creates the tag even when it has no items: an empty list arrives as one row with a NULL
    // item. Items are appended, so a tag already in `out` would get them twice.
    auto& items = out[listsAll_.columnText(0)];
    if (listsAll_.columnType(1) != SQLITE_NULL) items.push_back(listsAll_.columnText(1));
  }
  listsAll_.reset();
  return done(rc);
}

int SaveTables::putEntry(const std::string& key, const SaveValue& v) {
  put_.bindText(1, key);
  put_.bindInt(2, static_cast<int>(v.type));
  switch (v.type) {
    case SaveType::Int: put_.bindInt(3, v.i); break;
    case SaveType::Float: put_.bindDouble(3, static_cast<double>(v.f)); break;  // exact: double holds every float
    case SaveType::Bool: put_.bindInt(3, v.b ? 1 : 0); break;
    case SaveType::Text: put_.bindText(3, v.s); break;
  }
  return runOnce(put_);
}

// Runs several statements and relies on write() for the transaction around them. Old items go
// first: saving one item over three must not leave positions 1 and 2 behind.
int SaveTables::putList(const std::string& tag, const std::vector<std::string>& items) {
  tagPut_.bindText(1, tag);
  int rc = runOnce(tagPut_);
  if (rc == SQLITE_OK) {
    itemsClear_.bindText(1, tag);
    rc = runOnce(itemsClear_);
  }
  for (std::size_t k = 0; rc == SQLITE_OK && k < items.size(); ++k) {
    itemPut_.bindText(1, tag);
    itemPut_.bindInt(2, static_cast<std::int64_t>(k));
    itemPut_.bindText(3, items[k]);
    rc = runOnce(itemPut_);
  }
  return rc;
}

int SaveTables::write(const SaveChanges& c, std::string* why) {
  // One value is one statement, a transaction of its own: no BEGIN and COMMIT to run.
  if (!c.clears() && c.lists().empty() && c.entries().size() == 1) {
    const int rc = putEntry(c.entries().begin()->first, c.entries().begin()->second);
    if (rc != SQLITE_OK && why) *why = db_->errorText();
    return rc;
  }
  int rc = runOnce(begin_);
  // Clearing comes before the puts, or it would wipe the new content too.
  if (rc == SQLITE_OK && c.clears())
    for (SaveStatement* clear : {&clearItems_, &clearTags_, &clearEntries_})
      if (rc == SQLITE_OK) rc = runOnce(*clear);
  for (auto it = c.entries().begin(); rc == SQLITE_OK && it != c.entries().end(); ++it)
    rc = putEntry(it->first, it->second);
  for (auto it = c.lists().begin(); rc == SQLITE_OK && it != c.lists().end(); ++it) rc = putList(it->first, it->second);
  if (rc == SQLITE_OK) rc = runOnce(commit_);
  if (rc != SQLITE_OK) {
    // Read before the rollback, whose own result would replace the message.
    if (why) *why = db_->errorText();
    // SQLite may already have rolled back on its own (a full disk does).
    if (!sqlite3_get_autocommit(db_->get())) runOnce(rollback_);
  }
  return rc;
}

}  // namespace bc::platform
