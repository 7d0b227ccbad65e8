#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace bc::server {

struct ScoreRow {
  std::string uniqueId;
  std::string name;
  double score = 0;
  std::string scoreString;
  double postedAt = 0;
};

struct GuessState {
  int wrong = 0;
  double lockedUntil = 0;
};

// The server's database: scores, cloud copies and wrong-PIN counts. One
// connection behind a mutex (the web server calls in from several threads);
// every statement is prepared with bound values, never built from text.
class Store {
 public:
  // Opens (and makes) DIR/brindlecove-server.db; throws std::runtime_error.
  explicit Store(const std::string& dataDir);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  std::optional<ScoreRow> score(const std::string& uniqueId);
  void putScore(const ScoreRow& row);
  std::vector<ScoreRow> best(int limit);

  // One statement per copy, so a copy is always whole: the old bytes or the new.
  void putSave(const std::string& file, const std::string& tag, const std::string& identifier,
               const std::string& bytes, double now);
  std::optional<std::string> save(const std::string& file, const std::string& tag);
  bool identifierHasCopies(const std::string& identifier);

  GuessState guesses(const std::string& identifier);
  void putGuesses(const std::string& identifier, const GuessState& g);

 private:
  void exec(const char* sql);
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace bc::server
