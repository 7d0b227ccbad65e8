#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Digest.h"
#include "platform/WebClient.h"

namespace bc::testing {

// The leaderboard and cloud scripts as a server written to the game's
// protocol answers them, in memory: scores checked by their hash and
// listed best first (the asking player's row marked 9999), saves kept per
// tag. Every request is recorded. Faults are switched on by the test.
class FakeServer {
 public:
  struct Sent {
    platform::WebRequest request;
    platform::WebReply reply;
  };
  struct Player {
    std::string id, name, scoreString;
    double score = 0;
  };

  std::string secret = "1234567890123456789012345678901";
  std::vector<Player> board;
  std::map<std::string, std::string> saves;  // tag -> bytes
  std::vector<Sent> log;
  // A reply of the test's making for the next request whose path holds `path`.
  // `fault` is asked first for every request and answers those it returns a reply for.
  std::function<std::optional<platform::WebReply>(const platform::WebRequest&)> fault;
  std::map<std::string, std::function<platform::WebReply(const platform::WebRequest&)>> override;

  static std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') out += ' ';
      else if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else out += s[i];
    }
    return out;
  }
  static std::map<std::string, std::string> query(const std::string& url) {
    std::map<std::string, std::string> q;
    const auto at = url.find('?');
    if (at == std::string::npos) return q;
    std::string rest = url.substr(at + 1);
    while (!rest.empty()) {
      const auto amp = rest.find('&');
      const std::string pair = rest.substr(0, amp);
      const auto eq = pair.find('=');
      q[unescape(pair.substr(0, eq))] = eq == std::string::npos ? "" : unescape(pair.substr(eq + 1));
      rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
    }
    return q;
  }
  std::vector<Sent> sentTo(const std::string& path) const {
    std::vector<Sent> out;
    for (const Sent& s : log)
      if (s.request.url.find(path) != std::string::npos) out.push_back(s);
    return out;
  }

  platform::WebReply answer(const platform::WebRequest& r) {
    if (fault)
      if (auto f = fault(r)) return *f;
    for (auto it = override.begin(); it != override.end(); ++it)
      if (r.url.find(it->first) != std::string::npos) {
        auto f = std::move(it->second);
        override.erase(it);
        return f(r);
      }
    if (r.url.rfind("https://", 0) != 0) return reply(0, "", "not https");
    auto q = query(r.url);
    if (r.url.find("/Quillon/data/addscore.php?") != std::string::npos) {
      const std::string expected = platform::Digest::md5Hex(q["name"] + q["score"] + q["scorestring"] + secret);
      if (q["hash"] != expected) return reply(403, "bad hash");
      Player p{q["uniqueID"], q["name"], q["scorestring"], std::stod(q["score"])};
      std::erase_if(board, [&](const Player& o) { return o.id == p.id; });
      board.push_back(p);
      return reply(200, "");
    }
    if (r.url.find("/Quillon/data/display.php") != std::string::npos) {
      std::vector<Player> sorted = board;
      std::stable_sort(sorted.begin(), sorted.end(), [](const Player& a, const Player& b) { return a.score > b.score; });
      std::string body;
      for (const Player& p : sorted) body += p.name + ";" + p.scoreString + ";" + (p.id == q["uniqueID"] ? "9999" : "0") + ";";
      return reply(200, body);
    }
    if (r.url.find("/BrindlecoveCloud/") != std::string::npos) {
      const std::string tag = q["tag"];
      if (r.method == "POST") {
        saves[tag] = r.body;
        return reply(200, "");
      }
      auto it = saves.find(tag);
      if (it == saves.end()) return reply(404, "no such copy");
      return reply(200, it->second);
    }
    return reply(404, "");
  }

  static platform::WebReply reply(int status, std::string body, std::string error = {}) {
    platform::WebReply w;
    w.status = status;
    w.body = std::move(body);
    w.error = std::move(error);
    return w;
  }
};

// One game's web client: requests reach the shared server at the next
// delivery, as replies of a real client arrive at a frame boundary.
class FakeWebClient : public platform::WebClient {
 public:
  explicit FakeWebClient(std::shared_ptr<FakeServer> server) : server_(std::move(server)) {}
  void send(platform::WebRequest request, platform::WebDone done) override {
    waiting_.emplace_back(std::move(request), std::move(done));
  }
  void deliver() override {
    auto due = std::move(waiting_);
    waiting_.clear();
    for (auto& [request, done] : due) {
      platform::WebReply r = server_->answer(request);
      server_->log.push_back({request, r});
      done(r);
    }
  }
  int pending() const override { return static_cast<int>(waiting_.size()); }

 private:
  std::shared_ptr<FakeServer> server_;
  std::deque<std::pair<platform::WebRequest, platform::WebDone>> waiting_;
};

}  // namespace bc::testing
