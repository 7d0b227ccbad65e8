#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SaveConnection.h"

namespace bc::platform {

// What a look at a save file found. Damaged means the file itself is bad and
// must be moved aside; Failed means we could not look (locked, unreadable
// folder, out of memory) and the file must be left alone.
struct SaveCheck {
  enum class Verdict { Good, Damaged, Failed };
  Verdict verdict = Verdict::Good;
  std::string reason;

  bool good() const { return verdict == Verdict::Good; }
  static SaveCheck damaged(std::string why) { return {Verdict::Damaged, std::move(why)}; }
  static SaveCheck failed(std::string why) { return {Verdict::Failed, std::move(why)}; }
};

// The layout of the save file and the checks that prove a file has it.
class SaveSchema {
 public:
  // "BCSV" in the header's application id: tells our saves from any other SQLite file.
  static constexpr std::int32_t kApplicationId = 0x42435356;
  // Bumped whenever the tables change; a file with another version is not ours to read.
  static constexpr std::int32_t kSchemaVersion = 1;

  // Creates the tables and stamps the ids, in one transaction, on an empty database.
  static bool create(SaveConnection& db, std::string* error);

  // Looks at the raw bytes before SQLite does: empty, short, foreign or
  // truncated files. `fileIsWhole` is false when a WAL sits beside the file:
  // a checkpoint cut short may have written the new header before the pages
  // that make the file that long, and the WAL still holds them.
  static SaveCheck checkHeader(const std::filesystem::path& file, bool fileIsWhole);
  // Ids, exact table layout, SQLite's own check (quick, or full when `thorough`)
  // and the rows' types. Only reads.
  static SaveCheck check(SaveConnection& db, bool thorough);
  // Turns an SQLite result code met while checking into a verdict.
  static SaveCheck fromCode(int rc, const std::string& doing, const SaveConnection& db);

  // Hardens a connection against what a crafted file could carry.
  static void harden(SaveConnection& db);
};

}  // namespace bc::platform
