/*
 * Turns a test's calls into HTTPS requests on one curl client and hands each reply back as a plain
 * return value. The score and download calls build a query and go through get and exchange, while
 * upload sends a POST body itself. A callback stores the reply in last_, and the deliver call
 * after each send is what the code counts on to run it before last_ is returned.
 */
#pragma once

// The requests a game sends to brindlecove-server, made by hand for the
// server's tests (the game's own panels build theirs elsewhere).

#include <string>

#include "platform/CurlWebClient.h"
#include "platform/Digest.h"
#include "tests/server/support/TestServer.h"

namespace bc::testing {

// Query escaping: unreserved bytes as they are, space as '+', the rest %XX.
inline std::string escapeQuery(const std::string& s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a plain char may be negative for bytes above 0x7F and c >> 4 would then
  // index outside kHex. Letters outside ASCII are escaped byte by byte: ë is C3 AB in UTF-8 and
  // gives %C3%AB.
  for (unsigned char c : s) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

class ServerClient {
 public:
  // The host and port are taken once, so a server restarted on another port needs a new client.
  ServerClient(const TestServer& server, const std::string& caFile) : host_(server.host()), client_(options(caFile)) {}

  platform::WebReply get(const std::string& pathAndQuery) {
    platform::WebRequest r;
    r.url = "https://" + host_ + pathAndQuery;
    return exchange(std::move(r));
  }

  platform::WebReply post(const std::string& id, const std::string& name, const std::string& score,
                          const std::string& scoreString, const std::string& secret = kTestSecret) {
    // The hash covers the text as typed, joined without separators and with the secret last;
    // escaping happens afterwards in postHashed. The id is not part of it.
    return postHashed(id, name, score, scoreString, platform::Digest::md5Hex(name + score + scoreString + secret));
  }
  // Takes any hash, so a test can send one that does not match the fields. It goes into the query
  // unescaped.
  platform::WebReply postHashed(const std::string& id, const std::string& name, const std::string& score,
                                const std::string& scoreString, const std::string& hash) {
    return get("/Quillon/data/addscore.php?uniqueID=" + escapeQuery(id) + "&name=" + escapeQuery(name) +
               "&score=" + escapeQuery(score) + "&scorestring=" + escapeQuery(scoreString) + "&hash=" + hash);
  }
  std::string board(const std::string& id = "") {
    const auto r = get("/Quillon/data/display.php" + (id.empty() ? "" : "?uniqueID=" + escapeQuery(id)));
    // A failure comes back as text, so a comparison with an expected board fails and shows the
    // reason.
    return r.ok() ? r.body : "failed: " + r.error + " " + std::to_string(r.status);
  }

  static std::string cloudQuery(const std::string& tag, const std::string& file = "SaveData.db") {
    return "/BrindlecoveCloud/cloudsave.php?webfilename=" + escapeQuery(file) + "&tag=" + escapeQuery(tag);
  }
  platform::WebReply upload(const std::string& tag, std::string bytes, const std::string& file = "SaveData.db") {
    client_.send(uploadRequest(tag, std::move(bytes), file), [this](const platform::WebReply& r) { last_ = r; });
    client_.deliver();
    return last_;
  }
  // Builds the upload without sending it, for a test that sends it through client() itself.
  platform::WebRequest uploadRequest(const std::string& tag, std::string bytes, const std::string& file = "SaveData.db") {
    platform::WebRequest r;
    r.url = "https://" + host_ + cloudQuery(tag, file);
    r.method = "POST";
    r.body = std::move(bytes);
    r.contentType = "application/octet-stream";
    return r;
  }
  platform::WebReply download(const std::string& tag, const std::string& file = "SaveData.db") {
    return get(cloudQuery(tag, file));
  }

  platform::CurlWebClient& client() { return client_; }
  const std::string& host() const { return host_; }

 private:
  static platform::CurlWebOptions options(const std::string& caFile) {
    platform::CurlWebOptions o;
    o.caFile = caFile;
    o.timeoutSeconds = 20;
    o.waitForReplies = true;
    return o;
  }
  platform::WebReply exchange(platform::WebRequest r) {
    // Cleared first, so an earlier request's reply cannot pass for this one's if the callback does
    // not run.
    last_ = {};
    client_.send(std::move(r), [this](const platform::WebReply& reply) { last_ = reply; });
    client_.deliver();
    return last_;
  }

  std::string host_;
  platform::CurlWebClient client_;
  platform::WebReply last_;
};

}  // namespace bc::testing
