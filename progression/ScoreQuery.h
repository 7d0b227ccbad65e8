#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

// The two addresses the leaderboard talks to, and how its replies read.
//
// Every query value is escaped: a short-scale text carries a space ("2.5 M"),
// a big score a "+" ("1e+15") and a French one a comma. The hash is taken
// over the raw texts, so a server that checks it agrees whatever the escaping.
class ScoreQuery {
 public:
  static constexpr const char* kAddScorePath = "/Quillon/data/addscore.php?";
  static constexpr const char* kDisplayPath = "/Quillon/data/display.php";
  // A reply row whose third field is this is the player's own.
  static constexpr const char* kOwnRowMark = "9999";

  struct Score {
    std::string uniqueId;     // the player number, decimal
    std::string name;
    std::string scoreText;    // the reputation, shortest round-trip decimal
    std::string scoreString;  // the reputation as the player sees it ("2.5 M")
  };

  // Query escaping: letters, digits and "-_.~" stay, a space becomes "+",
  // every other byte of the UTF-8 text is written %XX.
  static std::string escape(std::string_view text);
  // The reputation as decimal text, the shortest that reads back exactly
  // ("2500000", "123.25", "1e+15"); a dot whatever the language.
  static std::string scoreText(double reputation);
  // MD5 of name + score text + score string + secret, lower-case hex.
  static std::string hash(const Score& s, std::string_view secret);

  static std::string postUrl(std::string_view host, const Score& s, std::string_view secret);
  // The list, with the player's number so the server can mark their row.
  static std::string fetchUrl(std::string_view host, std::string_view uniqueId);

  // The reply split at ";" (the piece after the last ";" included).
  static std::vector<std::string> split(std::string_view body);
  using Row = std::array<std::string, 3>;
  // Whole triples that end before the last piece: the empty piece after the
  // final ";" is never read, nor a trailing partial record.
  static std::vector<Row> rows(const std::vector<std::string>& pieces);
};

}  // namespace bc
