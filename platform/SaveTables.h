#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/SaveChanges.h"
#include "platform/SaveConnection.h"
#include "platform/SaveStatement.h"
#include "platform/SaveTypes.h"

namespace bc::platform {

// The save file's tables as the store reads and writes them, through
// statements prepared once for the connection's whole life. Every call
// returns SQLite's result code, SQLITE_OK when it went through.
class SaveTables {
 public:
  int prepare(SaveConnection& db);
  // Must run before the connection closes.
  void finalize();

  int entry(const std::string& key, std::optional<SaveValue>& out);
  // Absent when no list was ever saved under `tag`; empty lists are present.
  int list(const std::string& tag, std::optional<std::vector<std::string>>& out);
  int allEntries(std::map<std::string, SaveValue>& out);
  int allLists(std::map<std::string, std::vector<std::string>>& out);

  // Writes `changes` in one transaction. On failure it is rolled back and
  // `why` gets SQLite's message.
  int write(const SaveChanges& changes, std::string* why);

 private:
  int putEntry(const std::string& key, const SaveValue& v);
  int putList(const std::string& tag, const std::vector<std::string>& items);

  SaveConnection* db_ = nullptr;
  SaveStatement put_, get_, all_;
  SaveStatement begin_, commit_, rollback_;
  SaveStatement tagPut_, tagHas_, itemsClear_, itemPut_, itemsGet_, listsAll_;
  SaveStatement clearItems_, clearTags_, clearEntries_;
};

}  // namespace bc::platform
