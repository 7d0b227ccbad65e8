/*
 * Takes score posts and gives out the ranking as semicolon-separated text. A post must pass the
 * field, text, number and hash checks before the lock is taken to compare it with the player's
 * stored row. Only a post that passes them all replaces that row, and the list handler reads the
 * rows back without postMutex_.
 */
#include "server/Leaderboard.h"

#include <cmath>
#include <cstdlib>

#include "server/Replies.h"
#include "server/ServerOptions.h"
#include "server/Store.h"
#include "server/TextRules.h"

namespace bc::server {

namespace {

constexpr std::size_t kMaxIdBytes = 64;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxShortBytes = 32;

// The whole text must be a finite number of zero or more; strtod alone would take the 12 of
// "12abc", or inf and nan.
bool parseScore(const std::string& text, double& out) {
  if (text.empty() || text.size() > 64) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}

}  // namespace

Leaderboard::Leaderboard(Store& store, const ServerOptions& options, std::string secret)
    : store_(store), options_(options), secret_(std::move(secret)) {}

void Leaderboard::install(httplib::Server& server) {
  server.Get("/Quillon/data/addscore.php", [this](const httplib::Request& req, httplib::Response& res) {
    for (const char* key : {"uniqueID", "name", "score", "scorestring", "hash"})
      if (!req.has_param(key)) return reply(res, 400, std::string("refused: missing ") + key);
    const std::string id = req.get_param_value("uniqueID");
    const std::string name = req.get_param_value("name");
    const std::string scoreText = req.get_param_value("score");
    const std::string shortText = req.get_param_value("scorestring");
    const std::string hash = req.get_param_value("hash");
    if (!TextRules::shownText(id, kMaxIdBytes)) return reply(res, 400, "refused: bad uniqueID");
    if (!TextRules::shownText(name, kMaxNameBytes)) return reply(res, 400, "refused: bad name");
    if (!TextRules::shownText(shortText, kMaxShortBytes)) return reply(res, 400, "refused: bad scorestring");
    double score = 0;
    if (!parseScore(scoreText, score)) return reply(res, 400, "refused: bad score");
    // The digest covers the score as it was sent, not the parsed number, since 10 and 10.0 give
    // different digests.
    if (!TextRules::sameDigest(hash, TextRules::md5Hex(name + scoreText + shortText + secret_)))
      return reply(res, 403, "refused: wrong hash");

    std::lock_guard lock(postMutex_);
    const double now = serverSeconds();
    if (auto last = store_.score(id)) {
      // A clock set back would make this negative; clamped to 0 it allows no rise at all.
      const double elapsed = std::max(0.0, now - last->postedAt);
      // At the default 1000 per second, a post 5 seconds after the last may rise by up to 5000. A
      // lower score gives a negative difference and passes. A refusal leaves postedAt alone, so
      // the allowance keeps growing.
      if (score - last->score > options_.maxReputationPerSecond * elapsed)
        return reply(res, 403, "refused: implausible score");
    }
    store_.putScore({id, name, score, shortText, now});
    reply(res, 200, "ok");
  });

  server.Get("/Quillon/data/display.php", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string asking = req.has_param("uniqueID") ? req.get_param_value("uniqueID") : std::string();
    std::string body;
    for (const ScoreRow& row : store_.best(options_.rowsShown)) {
      const bool mine = !asking.empty() && row.uniqueId == asking;
      body += row.name + ";" + row.scoreString + ";" + (mine ? "9999" : "0") + ";";
    }
    res.status = 200;
    res.set_content(body, "text/plain; charset=utf-8");
  });
}

}  // namespace bc::server
