#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace bc::platform {

// An owned prepared statement. Every value reaches SQL through a bound
// parameter; the SQL text itself is always a constant of ours.
class SaveStatement {
 public:
  SaveStatement() = default;
  ~SaveStatement();
  SaveStatement(const SaveStatement&) = delete;
  SaveStatement& operator=(const SaveStatement&) = delete;
  SaveStatement(SaveStatement&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
  SaveStatement& operator=(SaveStatement&& o) noexcept;

  // Prepares `sql` on `db`; `persistent` hints that it is kept for the store's life.
  int prepare(sqlite3* db, std::string_view sql, bool persistent);
  bool valid() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }

  void bindInt(int index, std::int64_t v);
  void bindDouble(int index, double v);
  void bindText(int index, std::string_view v);
  int step();
  // Clears the previous run's state and bindings so the statement can be reused.
  void reset();

  std::int64_t columnInt(int col) const;
  double columnDouble(int col) const;
  std::string columnText(int col) const;
  int columnType(int col) const;

  void finalize();

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace bc::platform
