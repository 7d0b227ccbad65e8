#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/SaveStore.h"

namespace bc::platform::testing {

// A fresh data folder per test, removed afterwards, with a log that keeps
// every line and a clock fixed at 2026-12-22 10:00:00 UTC.
class SaveTestDir {
 public:
  SaveTestDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bc_save_test_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  ~SaveTestDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SaveTestDir(const SaveTestDir&) = delete;
  SaveTestDir& operator=(const SaveTestDir&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path db() const { return dir_ / "SaveData.db"; }

  SaveStoreOptions options() {
    SaveStoreOptions o;
    o.dataDir = dir_;
    o.log = [this](const std::string& line) { log.push_back(line); };
    o.now = [this] { return now; };
    return o;
  }
  std::string joinedLog() const {
    std::string all;
    for (const auto& l : log) all += l + "\n";
    return all;
  }

  std::vector<std::string> log;
  std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + std::chrono::hours{10};

 private:
  std::filesystem::path dir_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a plain SQLite file, for building files the store must refuse.
inline void rawSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* err = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  if (err) {
    std::string msg = err;
    sqlite3_free(err);
    sqlite3_close(db);
    throw std::runtime_error("test SQL failed: " + msg);
  }
  sqlite3_close(db);
}

// What another reader finds on disk, key -> value as text, while the store may
// hold the file open: only committed saves show here.
inline std::map<std::string, std::string> onDisk(const std::filesystem::path& file) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM entries UNION ALL SELECT 'list:' || tag, count(*) FROM list_items GROUP BY tag",
                       -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      const auto* v = sqlite3_column_text(st, 1);
      out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = v ? reinterpret_cast<const char*>(v) : "";
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The whole content, entries and lists, in one comparable text.
inline std::string dump(const SaveStore& s) {
  std::string out;
  for (const auto& [k, v] : s.entries()) out += k + " = " + v.describe() + "\n";
  for (const auto& [t, items] : s.lists()) {
    out += "list " + t + ":";
    for (const auto& i : items) out += " [" + i + "]";
    out += "\n";
  }
  return out;
}

}  // namespace bc::platform::testing
