/*
 * Keeps scores, saves and guess counts in one SQLite file through one shared connection. Each
 * query method locks mutex_, builds a Statement, binds its values, steps it and copies out what it
 * needs before the statement is finalised. The lock covers one call only, so a caller that reads,
 * decides and writes back must hold a lock of its own, as CloudSaves and Leaderboard do. SQLite
 * failures come out as runtime_error.
 */
#include "server/Store.h"

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

namespace bc::server {

namespace {

// A prepared statement that finalises itself.
class Statement {
 public:
  // When this throws, the destructor does not run; there is nothing to finalise then, because a
  // failed prepare leaves st_ null.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, columns from 0. SQLITE_TRANSIENT makes SQLite copy the bytes, so v
  // may go away before step().
  Statement& text(int i, const std::string& v) {
    check(sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& blob(int i, const std::string& v) {
    check(sqlite3_bind_blob(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& real(int i, double v) {
    check(sqlite3_bind_double(st_, i, v));
    return *this;
  }
  Statement& integer(int i, long long v) {
    check(sqlite3_bind_int64(st_, i, v));
    return *this;
  }
  // True while a row is there to read.
  bool step() {
    // A write ends in SQLITE_DONE on its first step, so the put methods call step() once and
    // ignore the false.
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("statement failed: ") + sqlite3_errmsg(db_));
  }
  std::string columnText(int i) const {
    // Read as raw bytes with a length, so zero bytes inside a save survive. SQLite returns null
    // for an empty blob as well as for NULL; both become an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_blob(st_, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i))) : std::string();
  }
  double columnReal(int i) const { return sqlite3_column_double(st_, i); }
  long long columnInt(int i) const { return sqlite3_column_int64(st_, i); }

 private:
  void check(int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("cannot bind: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

}  // namespace

Store::Store(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  const std::string file = (std::filesystem::path(dataDir) / "brindlecove-server.db").string();
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which holds the message and must be closed; closing
    // null does nothing.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + file + ": " + why);
  }
  // Waits up to 5 seconds when another connection holds the file, instead of failing at once.
  sqlite3_busy_timeout(db_, 5000);
  exec("PRAGMA journal_mode=WAL");
  // With WAL, FULL syncs the log at each commit, so a finished write survives a power cut; NORMAL
  // could drop the latest ones.
  exec("PRAGMA synchronous=FULL");
  // Existing tables are left as they are, so changing a column here has no effect on a database
  // already made.
  exec("CREATE TABLE IF NOT EXISTS scores(unique_id TEXT PRIMARY KEY, name TEXT NOT NULL, "
       "score REAL NOT NULL, score_string TEXT NOT NULL, posted_at REAL NOT NULL)");
  exec("CREATE INDEX IF NOT EXISTS scores_by_score ON scores(score DESC)");
  exec("CREATE TABLE IF NOT EXISTS saves(file TEXT NOT NULL, tag TEXT NOT NULL, identifier TEXT NOT NULL, "
       "bytes BLOB NOT NULL, saved_at REAL NOT NULL, PRIMARY KEY(file, tag))");
  exec("CREATE INDEX IF NOT EXISTS saves_by_identifier ON saves(identifier)");
  exec("CREATE TABLE IF NOT EXISTS guesses(identifier TEXT PRIMARY KEY, wrong INTEGER NOT NULL, "
       "locked_until REAL NOT NULL)");
}

Store::~Store() { sqlite3_close(db_); }

void Store::exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string why = err ? err : "unknown";
    // SQLite allocated the message, so it is copied into why before it is freed.
    sqlite3_free(err);
    throw std::runtime_error("cannot set up the database: " + why);
  }
}

std::optional<ScoreRow> Store::score(const std::string& uniqueId) {
  // Declared before the statement, so the statement is finalised while the lock is still held.
  std::lock_guard lock(mutex_);
  Statement st(db_, "SELECT name, score, score_string, posted_at FROM scores WHERE unique_id = ?1");
  st.text(1, uniqueId);
  if (!st.step()) return std::nullopt;
  return ScoreRow{uniqueId, st.columnText(0), st.columnReal(1), st.columnText(2), st.columnReal(3)};
}

void Store::putScore(const ScoreRow& row) {
  std::lock_guard lock(mutex_);
  Statement st(db_,
               "INSERT INTO scores(unique_id, name, score, score_string, posted_at) VALUES(?1, ?2, ?3, ?4, ?5) "
               "ON CONFLICT(unique_id) DO UPDATE SET name = excluded.name, score = excluded.score, "
               "score_string = excluded.score_string, posted_at = excluded.posted_at");
  st.text(1, row.uniqueId).text(2, row.name).real(3, row.score).text(4, row.scoreString).real(5, row.postedAt);
  st.step();
}

std::vector<ScoreRow> Store::best(int limit) {
  std::lock_guard lock(mutex_);
  // Equal scores rank by the older post. Each accepted post renews posted_at, so sending the same
  // score again moves a player behind the others tied with it.
  Statement st(db_,
               "SELECT unique_id, name, score, score_string, posted_at FROM scores "
               "ORDER BY score DESC, posted_at ASC LIMIT ?1");
  st.integer(1, limit);
  std::vector<ScoreRow> rows;
  while (st.step())
    rows.push_back({st.columnText(0), st.columnText(1), st.columnReal(2), st.columnText(3), st.columnReal(4)});
  return rows;
}

void Store::putSave(const std::string& file, const std::string& tag, const std::string& identifier,
                    const std::string& bytes, double now) {
  std::lock_guard lock(mutex_);
  // A second post to the same file and tag replaces the bytes and the time; the row keeps its
  // first identifier.
  Statement st(db_,
               "INSERT INTO saves(file, tag, identifier, bytes, saved_at) VALUES(?1, ?2, ?3, ?4, ?5) "
               "ON CONFLICT(file, tag) DO UPDATE SET bytes = excluded.bytes, saved_at = excluded.saved_at");
  st.text(1, file).text(2, tag).text(3, identifier).blob(4, bytes).real(5, now);
  st.step();
}

std::optional<std::string> Store::save(const std::string& file, const std::string& tag) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "SELECT bytes FROM saves WHERE file = ?1 AND tag = ?2");
  st.text(1, file).text(2, tag);
  if (!st.step()) return std::nullopt;
  return st.columnText(0);
}

bool Store::identifierHasCopies(const std::string& identifier) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "SELECT 1 FROM saves WHERE identifier = ?1 LIMIT 1");
  st.text(1, identifier);
  return st.step();
}

GuessState Store::guesses(const std::string& identifier) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "SELECT wrong, locked_until FROM guesses WHERE identifier = ?1");
  st.text(1, identifier);
  if (!st.step()) return {};
  return GuessState{static_cast<int>(st.columnInt(0)), st.columnReal(1)};
}

void Store::putGuesses(const std::string& identifier, const GuessState& g) {
  std::lock_guard lock(mutex_);
  // Clearing a count overwrites the row with an empty state; the row itself stays.
  Statement st(db_,
               "INSERT INTO guesses(identifier, wrong, locked_until) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(identifier) DO UPDATE SET wrong = excluded.wrong, locked_until = excluded.locked_until");
  st.text(1, identifier).integer(2, g.wrong).real(3, g.lockedUntil);
  st.step();
}

}  // namespace bc::server
