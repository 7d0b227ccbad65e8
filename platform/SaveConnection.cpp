#include "platform/SaveConnection.h"

#include "platform/SaveStatement.h"

namespace bc::platform {

namespace {
constexpr int kBusyTimeoutMs = 3000;
}

SaveConnection::~SaveConnection() { close(); }

SaveConnection& SaveConnection::operator=(SaveConnection&& o) noexcept {
  if (this != &o) {
    close();
    db_ = o.db_;
    o.db_ = nullptr;
  }
  return *this;
}

int SaveConnection::open(const std::filesystem::path& file, bool create, const char* vfs) {
  close();
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (create) flags |= SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(file.c_str(), &db_, flags, vfs);
  if (db_) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  }
  return rc;  // on failure db_ stays set so errorText() can explain; close() frees it
}

std::string SaveConnection::errorText() const {
  if (!db_) return "no connection";
  return sqlite3_errmsg(db_);
}

int SaveConnection::run(std::string_view sql, std::string* firstCell) {
  SaveStatement st;
  int rc = st.prepare(db_, sql, false);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = st.step()) == SQLITE_ROW) {
    if (first && firstCell) *firstCell = st.columnText(0);
    first = false;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SaveConnection::close() {
  if (!db_) return SQLITE_OK;
  int rc = sqlite3_close(db_);
  // A statement left open would keep the handle alive; let SQLite free it
  // once that statement goes, and tell the caller.
  if (rc != SQLITE_OK) sqlite3_close_v2(db_);
  db_ = nullptr;
  return rc;
}

}  // namespace bc::platform
