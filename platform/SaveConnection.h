#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace bc::platform {

// An owned SQLite connection to one file. Statements prepared on it must be
// finalized before close() (SQLite refuses to close otherwise).
class SaveConnection {
 public:
  SaveConnection() = default;
  ~SaveConnection();
  SaveConnection(const SaveConnection&) = delete;
  SaveConnection& operator=(const SaveConnection&) = delete;
  SaveConnection(SaveConnection&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
  SaveConnection& operator=(SaveConnection&& o) noexcept;

  // Opens read-write; `create` also allows making a new file. Extended result
  // codes are on and a busy timeout covers a second process briefly holding a lock.
  // `vfs` names an SQLite VFS, null for the default.
  int open(const std::filesystem::path& file, bool create, const char* vfs = nullptr);
  bool isOpen() const { return db_ != nullptr; }
  sqlite3* get() const { return db_; }
  std::string errorText() const;

  // Runs one constant statement (never built from input) to the end; when
  // `firstCell` is given it receives the first column of the first row.
  int run(std::string_view sql, std::string* firstCell = nullptr);

  int close();

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace bc::platform
