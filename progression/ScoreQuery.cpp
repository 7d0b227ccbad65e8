/*
 * Builds the leaderboard's post and fetch addresses and cuts its replies into rows. The two
 * address builders pass their query values through escape, while hash works on the same fields
 * unescaped. A reply goes through split first and then rows, which relies on split keeping the
 * last piece even when it is empty. Nothing here keeps state or touches the network.
 */
#include "progression/ScoreQuery.h"

#include <charconv>

#include "platform/Digest.h"

namespace bc {

std::string ScoreQuery::escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Worst case: each byte becomes three characters.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index outside
    // kHex.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

std::string ScoreQuery::scoreText(double reputation) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, reputation);
  // to_chars writes no terminating zero, so r.ptr marks the end of the text.
  return std::string(buf, r.ptr);
}

std::string ScoreQuery::hash(const Score& s, std::string_view secret) {
  std::string input = s.name;
  input += s.scoreText;
  input += s.scoreString;
  input += secret;
  return platform::Digest::md5Hex(input);
}

std::string ScoreQuery::postUrl(std::string_view host, const Score& s, std::string_view secret) {
  std::string url = "https://";
  url += host;
  url += kAddScorePath;
  // No "?" is added here because kAddScorePath already ends in one; kDisplayPath does not, so
  // fetchUrl adds its own.
  url += "uniqueID=" + escape(s.uniqueId);
  url += "&name=" + escape(s.name);
  url += "&score=" + escape(s.scoreText);
  url += "&scorestring=" + escape(s.scoreString);
  url += "&hash=" + hash(s, secret);
  return url;
}

std::string ScoreQuery::fetchUrl(std::string_view host, std::string_view uniqueId) {
  std::string url = "https://";
  url += host;
  url += kDisplayPath;
  url += "?uniqueID=" + escape(uniqueId);
  return url;
}

std::vector<std::string> ScoreQuery::split(std::string_view body) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = body.find(';', from);
    if (at == std::string_view::npos) {
      pieces.emplace_back(body.substr(from));
      return pieces;
    }
    pieces.emplace_back(body.substr(from, at - from));
    from = at + 1;
  }
}

std::vector<ScoreQuery::Row> ScoreQuery::rows(const std::vector<std::string>& pieces) {
  std::vector<Row> out;
  // Seven pieces from "a;b;c;d;e;f;" give two rows, since 3 and 6 are below 7; without the final
  // ";" there are six and only the first row passes.
  for (std::size_t i = 0; i + 3 < pieces.size(); i += 3) out.push_back({pieces[i], pieces[i + 1], pieces[i + 2]});
  return out;
}

}  // namespace bc
