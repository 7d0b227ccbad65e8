/*
 * Holds pending saves as a clear flag plus the latest value for each key and tag. clearAll()
 * empties the maps, so whatever they hold was saved after the clear; lookups therefore try the
 * maps first and let the flag answer for the rest.
 */
#include "platform/SaveChanges.h"

#include <utility>

namespace bc::platform {

void SaveChanges::setEntry(const std::string& key, SaveValue v) { entries_.insert_or_assign(key, std::move(v)); }

void SaveChanges::setList(const std::string& tag, std::vector<std::string> items) {
  lists_.insert_or_assign(tag, std::move(items));
}

void SaveChanges::clearAll() {
  clears_ = true;
  entries_.clear();
  lists_.clear();
}

void SaveChanges::apply(const SaveChanges& later) {
  // Must come before the merges, or it would wipe the later values just laid down.
  if (later.clears_) clearAll();
  for (const auto& [k, v] : later.entries_) entries_.insert_or_assign(k, v);
  for (const auto& [t, items] : later.lists_) lists_.insert_or_assign(t, items);
}

void SaveChanges::clear() {
  clears_ = false;
  entries_.clear();
  lists_.clear();
}

// `*out` is set only for Value and points into the map, not to a copy.
SaveChanges::Says SaveChanges::entry(const std::string& key, const SaveValue** out) const {
  if (auto it = entries_.find(key); it != entries_.end()) {
    *out = &it->second;
    return Says::Value;
  }
  return clears_ ? Says::Absent : Says::Nothing;
}

SaveChanges::Says SaveChanges::list(const std::string& tag, const std::vector<std::string>** out) const {
  if (auto it = lists_.find(tag); it != lists_.end()) {
    *out = &it->second;
    return Says::Value;
  }
  return clears_ ? Says::Absent : Says::Nothing;
}

}  // namespace bc::platform
