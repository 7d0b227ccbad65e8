/*
 * Puts a post and a download handler on one path, both passing their query through address()
 * before they use the store. A post files the bytes under file name and tag, along with the
 * identifier taken from the tag. A download reads that identifier's guess state first, then the
 * copy, and a miss feeds back into the state.
 */
#include "server/CloudSaves.h"

#include <cmath>

#include "server/Replies.h"
#include "server/ServerOptions.h"
#include "server/Store.h"
#include "server/TextRules.h"

namespace bc::server {

namespace {

// Reads and checks the query both directions share; false after replying.
bool address(const httplib::Request& req, httplib::Response& res, std::string& file, std::string& tag) {
  if (!req.has_param("webfilename") || !req.has_param("tag")) {
    reply(res, 400, "refused: webfilename and tag are needed");
    return false;
  }
  file = req.get_param_value("webfilename");
  tag = req.get_param_value("tag");
  if (!TextRules::fileName(file)) {
    reply(res, 400, "refused: bad webfilename");
    return false;
  }
  if (!TextRules::cloudTag(tag)) {
    reply(res, 400, "refused: bad tag");
    return false;
  }
  return true;
}

}  // namespace

void CloudSaves::install(httplib::Server& server) {
  server.Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
    std::string file, tag;
    if (!address(req, res, file, tag)) return;
    if (req.body.empty()) return reply(res, 400, "refused: empty save");
    if (req.body.size() > options_.maxUploadBytes) return reply(res, 413, "refused: save larger than 8 MB");
    store_.putSave(file, tag, TextRules::identifierOf(tag), req.body, serverSeconds());
    reply(res, 200, "saved");
  });

  server.Get(kPath, [this](const httplib::Request& req, httplib::Response& res) {
    std::string file, tag;
    if (!address(req, res, file, tag)) return;
    const std::string identifier = TextRules::identifierOf(tag);
    // Without this lock two parallel misses could both read a count of 4 and both store 5.
    std::lock_guard lock(guessMutex_);
    const double now = serverSeconds();
    GuessState g = store_.guesses(identifier);
    if (g.lockedUntil > now) {
      // Rounds up, so 61 seconds left reads as 2 minutes and never as 0.
      const int minutes = static_cast<int>(std::ceil((g.lockedUntil - now) / 60.0));
      return reply(res, 423,
                   "locked: too many wrong PINs for this identifier; try again in " + std::to_string(minutes) +
                       " minutes");
    }
    if (g.lockedUntil > 0) g = {};  // the lock has run out: a fresh count
    if (auto bytes = store_.save(file, tag)) {
      // A hit clears the count, so misses before it no longer lead to a lock.
      if (g.wrong != 0) store_.putGuesses(identifier, {});
      res.status = 200;
      res.set_content(*bytes, "application/octet-stream");
      return;
    }
    // Identifiers with no stored copy are not counted. With the default of 10, the tenth miss
    // still gets 404 and sets the lock; the next download gets 423.
    if (store_.identifierHasCopies(identifier)) {
      ++g.wrong;
      if (g.wrong >= options_.lockoutGuesses) g.lockedUntil = now + options_.lockoutSeconds;
      store_.putGuesses(identifier, g);
    }
    reply(res, 404, "not found");
  });
}

}  // namespace bc::server
