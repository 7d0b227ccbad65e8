/*
 * Owns at most one SQLite statement handle and finalizes it on destruction, on a new prepare() or
 * when another is moved in. The cycle is prepare(), bind (from index 1), step() while it gives
 * SQLITE_ROW, read columns (from 0), then reset() to run again.
 */
#include "platform/SaveStatement.h"

namespace bc::platform {

SaveStatement::~SaveStatement() { finalize(); }

SaveStatement& SaveStatement::operator=(SaveStatement&& o) noexcept {
  if (this != &o) {
    // Frees the statement held until now; overwriting the pointer would leak it.
    finalize();
    stmt_ = o.stmt_;
    o.stmt_ = nullptr;
  }
  return *this;
}

int SaveStatement::prepare(sqlite3* db, std::string_view sql, bool persistent) {
  finalize();
  return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                            persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr);
}

void SaveStatement::bindInt(int index, std::int64_t v) { sqlite3_bind_int64(stmt_, index, v); }
void SaveStatement::bindDouble(int index, double v) { sqlite3_bind_double(stmt_, index, v); }
void SaveStatement::bindText(int index, std::string_view v) {
  // SQLITE_TRANSIENT: the caller's buffer may not outlive the step.
  sqlite3_bind_text64(stmt_, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SaveStatement::step() { return sqlite3_step(stmt_); }

void SaveStatement::reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t SaveStatement::columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }
double SaveStatement::columnDouble(int col) const { return sqlite3_column_double(stmt_, col); }
std::string SaveStatement::columnText(int col) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  // The length is asked after the text, so it counts the UTF-8 bytes just produced. An SQL NULL
  // gives an empty string.
  const int n = sqlite3_column_bytes(stmt_, col);
  return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}
int SaveStatement::columnType(int col) const { return sqlite3_column_type(stmt_, col); }

void SaveStatement::finalize() {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

}  // namespace bc::platform
