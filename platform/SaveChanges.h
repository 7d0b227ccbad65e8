#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/SaveTypes.h"

namespace bc::platform {

// Changes to the save that are not on disk yet: an open batch, or saves kept
// in memory while the disk refuses them. Later changes replace earlier ones
// of the same key, so writing them is one transaction however long the wait.
class SaveChanges {
 public:
  // What the changes say about a key or tag: its new value, that it is gone
  // (the whole save was emptied), or nothing (ask the layer below).
  enum class Says { Value, Absent, Nothing };

  void setEntry(const std::string& key, SaveValue v);
  void setList(const std::string& tag, std::vector<std::string> items);
  // Everything before is dropped, on disk too once written.
  void clearAll();
  // Lays `later` over these changes, as if its saves had been made here.
  void apply(const SaveChanges& later);
  void clear();

  bool empty() const { return !clears_ && entries_.empty() && lists_.empty(); }
  std::size_t size() const { return entries_.size() + lists_.size() + (clears_ ? 1 : 0); }
  bool clears() const { return clears_; }
  const std::map<std::string, SaveValue>& entries() const { return entries_; }
  const std::map<std::string, std::vector<std::string>>& lists() const { return lists_; }

  Says entry(const std::string& key, const SaveValue** out) const;
  Says list(const std::string& tag, const std::vector<std::string>** out) const;

 private:
  bool clears_ = false;
  std::map<std::string, SaveValue> entries_;
  std::map<std::string, std::vector<std::string>> lists_;
};

}  // namespace bc::platform
