/*
 * Creates the save layout and later proves that a file still has it. checkHeader() reads raw bytes
 * without a connection; check() needs an open one and stops at the first thing wrong, going from
 * the ids to the table text, SQLite's integrity check and the row rules. create() and check()
 * share the same table texts and ids, so a change to them reaches both. A result is Damaged when
 * the file is at fault and Failed when it could not be examined; fromCode() draws that line for
 * SQLite's result codes.
 */
#include "platform/SaveSchema.h"

#include <array>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/SaveStatement.h"

namespace bc::platform {

namespace {

// The exact text SQLite keeps in sqlite_schema; the check compares it verbatim,
// so a file with an extra trigger, index or column is refused.
constexpr std::array<std::pair<const char*, const char*>, 3> kTables{{
    {"entries",
     "CREATE TABLE entries(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL "
     "CHECK(type BETWEEN 0 AND 3), value) WITHOUT ROWID"},
    {"list_items",
     "CREATE TABLE list_items(tag TEXT NOT NULL, pos INTEGER NOT NULL, item TEXT NOT NULL, "
     "PRIMARY KEY(tag, pos)) WITHOUT ROWID"},
    {"lists", "CREATE TABLE lists(tag TEXT NOT NULL PRIMARY KEY) WITHOUT ROWID"},
}};

// Rows a file written by us can never hold: bad keys, a value of the wrong
// storage class for its type, list items without a tag, gaps in list positions.
constexpr const char* kBadRows =
    "SELECT (SELECT count(*) FROM entries WHERE key = '' OR key GLOB '*[^A-Za-z0-9_]*' OR NOT "
    "CASE type WHEN 0 THEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 "
    "WHEN 1 THEN typeof(value) IN ('real', 'null') "
    "WHEN 2 THEN typeof(value) = 'integer' AND value IN (0, 1) "
    "WHEN 3 THEN typeof(value) = 'text' ELSE 0 END) "
    "+ (SELECT count(*) FROM lists WHERE tag = '' OR tag GLOB '*[^A-Za-z0-9_]*') "
    "+ (SELECT count(*) FROM list_items WHERE typeof(item) != 'text' OR tag NOT IN (SELECT tag FROM lists)) "
    "+ (SELECT count(*) FROM (SELECT tag FROM list_items GROUP BY tag "
    "HAVING min(pos) != 0 OR max(pos) != count(*) - 1))";

// SQLite stores its header numbers high byte first: the bytes 0x10 0x00 give 0x1000, a page size
// of 4096. At most four bytes fit the result.
std::uint32_t bigEndian(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int k = 0; k < n; ++k) v = (v << 8) | p[k];
  return v;
}

}  // namespace

// These settings belong to the connection and are not stored in the file, so each new connection
// needs this call again.
void SaveSchema::harden(SaveConnection& db) {
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

bool SaveSchema::create(SaveConnection& db, std::string* error) {
  std::vector<std::string> steps{"BEGIN IMMEDIATE"};
  for (const auto& t : kTables) steps.emplace_back(t.second);
  // Constants of ours, not input: pragmas take no bound parameters.
  steps.push_back("PRAGMA application_id = " + std::to_string(kApplicationId));
  steps.push_back("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  steps.emplace_back("COMMIT");
  for (const auto& sql : steps) {
    if (db.run(sql) != SQLITE_OK) {
      if (error) *error = "could not create the tables: " + db.errorText();
      // The error text is read first, because this call can replace it. The rollback drops the
      // tables made so far, since all steps share one transaction.
      db.run("ROLLBACK");
      return false;
    }
  }
  return true;
}

SaveCheck SaveSchema::checkHeader(const std::filesystem::path& file, bool fileIsWhole) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return SaveCheck::failed("cannot read the size of " + file.string() + ": " + ec.message());
  if (size == 0) return SaveCheck::damaged("the file is empty (0 bytes)");
  if (size < 100) return SaveCheck::damaged("the file is too short to be a database (" + std::to_string(size) + " bytes)");
  unsigned char h[100];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return SaveCheck::failed("cannot read " + file.string());
  // Sixteen bytes take in the zero that ends the string, which is part of the file signature.
  if (std::memcmp(h, "SQLite format 3", 16) != 0) return SaveCheck::damaged("the file is not an SQLite database");
  std::uint32_t pageSize = bigEndian(h + 16, 2);
  // 65536 does not fit in two bytes, so the format writes it as 1.
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return SaveCheck::damaged("the header has a bad page size");
  if (!fileIsWhole) return {};
  if (size % pageSize != 0) return SaveCheck::damaged("the file is truncated (not a whole number of pages)");
  // The header's page count is trustworthy only when its version stamp matches the change counter.
  if (bigEndian(h + 92, 4) == bigEndian(h + 24, 4)) {
    // 64 bits, as the product can pass 32. With 4096-byte pages a count of 10 needs 40960 bytes; a
    // file of 36864 is nine whole pages and passes the test above, but is caught here. A longer
    // file is accepted.
    const std::uint64_t pages = bigEndian(h + 28, 4);
    if (pages * pageSize > size)
      return SaveCheck::damaged("the file is truncated (" + std::to_string(size) + " of " +
                                std::to_string(pages * pageSize) + " bytes)");
  }
  return {};
}

SaveCheck SaveSchema::fromCode(int rc, const std::string& doing, const SaveConnection& db) {
  const std::string why = doing + ": " + db.errorText();
  // The low byte is the primary code: 779 (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT. A
  // short read is compared in full, because its low byte is only the general SQLITE_IOERR, which
  // does not prove damage.
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return SaveCheck::damaged(why);
    default:
      return rc == SQLITE_IOERR_SHORT_READ ? SaveCheck::damaged(why) : SaveCheck::failed(why);
  }
}

SaveCheck SaveSchema::check(SaveConnection& db, bool thorough) {
  SaveStatement st;
  // Expects a row; SQLITE_DONE without one is an error here too. On an early return st is still
  // finalized, by its destructor.
  auto readInt = [&](const char* sql, const char* doing, std::int64_t& out) -> SaveCheck {
    int rc = st.prepare(db.get(), sql, false);
    if (rc == SQLITE_OK) rc = st.step();
    if (rc != SQLITE_ROW) return fromCode(rc, doing, db);
    out = st.columnInt(0);
    st.finalize();
    return {};
  };

  std::int64_t appId = 0, version = 0;
  if (auto c = readInt("PRAGMA application_id", "reading the application id", appId); !c.good()) return c;
  if (appId != kApplicationId)
    return SaveCheck::damaged("it belongs to another application (application id " + std::to_string(appId) + ")");
  if (auto c = readInt("PRAGMA user_version", "reading the schema version", version); !c.good()) return c;
  if (version != kSchemaVersion)
    return SaveCheck::damaged("it has schema version " + std::to_string(version) + ", this game reads " +
                              std::to_string(kSchemaVersion));

  // The name order must match kTables, which is compared by position: "list_items" comes before
  // "lists" because '_' sorts below 's'.
  int rc = st.prepare(db.get(), "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name", false);
  if (rc != SQLITE_OK) return fromCode(rc, "reading the table list", db);
  std::size_t n = 0;
  while ((rc = st.step()) == SQLITE_ROW) {
    if (n >= kTables.size() || st.columnText(0) != "table" || st.columnText(1) != kTables[n].first ||
        st.columnText(2) != kTables[n].first || st.columnText(3) != kTables[n].second)
      return SaveCheck::damaged("its tables are not the save layout (at \"" + st.columnText(1) + "\")");
    ++n;
  }
  if (rc != SQLITE_DONE) return fromCode(rc, "reading the table list", db);
  if (n != kTables.size()) return SaveCheck::damaged("tables are missing");
  st.finalize();

  rc = st.prepare(db.get(), thorough ? "PRAGMA integrity_check(20)" : "PRAGMA quick_check(20)", false);
  if (rc != SQLITE_OK) return fromCode(rc, "starting the integrity check", db);
  std::string problems;
  while ((rc = st.step()) == SQLITE_ROW) {
    std::string line = st.columnText(0);
    if (line == "ok") continue;
    if (!problems.empty()) problems += "; ";
    problems += line;
  }
  if (rc != SQLITE_DONE) return fromCode(rc, "running the integrity check", db);
  if (!problems.empty()) return SaveCheck::damaged("the integrity check failed: " + problems);
  st.finalize();

  std::int64_t bad = 0;
  // The query adds up four counts: two bad entries and one list with a gap give 3.
  if (auto c = readInt(kBadRows, "checking the rows", bad); !c.good()) return c;
  if (bad != 0) return SaveCheck::damaged(std::to_string(bad) + " rows are not valid save entries");
  return {};
}

}  // namespace bc::platform
