/*
 * Turns the command line into a ServerOptions, reading arguments in pairs of name and value.
 * Values go into a local copy that starts with the struct's defaults, and the first bad one ends
 * the parse with an error. The copy reaches the result only after the final check, so options
 * stays empty on help and on error.
 */
#include "server/ServerOptions.h"

#include <charconv>

namespace bc::server {

namespace {

// The text must be used up entirely: "80x", " 80", "+80" and an empty text fail, as does a number
// too large for T.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

// The defaults are typed out here, so a change in ServerOptions must be repeated in this text.
const char* usageText() {
  return "usage: brindlecove-server --data DIR --cert CERT --key KEY --port N --secret-file FILE\n"
         "         [--host ADDR] [--rate-limit N] [--max-rep-per-second R]\n"
         "         [--lockout-guesses N] [--lockout-seconds S]\n"
         "  --data DIR               folder of the server's database (made if missing)\n"
         "  --cert, --key            PEM certificate (chain) and private key of the server\n"
         "  --port N                 port to listen on; 0 takes a free one and prints it\n"
         "  --secret-file FILE       the leaderboard's shared secret (first line)\n"
         "  --host ADDR              address to listen on (default 0.0.0.0)\n"
         "  --rate-limit N           requests per client address per minute (default 120, 0: off)\n"
         "  --max-rep-per-second R   fastest believable reputation rise (default 1000)\n"
         "  --lockout-guesses N      wrong PINs before an identifier is locked (default 10)\n"
         "  --lockout-seconds S      how long the lock lasts (default 3600)\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  ServerOptions o;
  // Port 0 is a valid choice and also the default, so the number alone cannot show whether --port
  // was given.
  bool portGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      r.help = true;
      return r;
    }
    // Tested before the name is looked up, so an unknown option in last place is reported as
    // needing a value.
    if (i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    // The value is taken whatever it looks like, even --help; a repeated option overwrites the
    // earlier one.
    const std::string& v = args[++i];
    bool ok = true;
    if (a == "--data") o.dataDir = v;
    else if (a == "--cert") o.certFile = v;
    else if (a == "--key") o.keyFile = v;
    else if (a == "--secret-file") o.secretFile = v;
    else if (a == "--host") o.host = v;
    else if (a == "--port") ok = parseNumber(v, o.port) && o.port >= 0 && o.port <= 65535, portGiven = true;
    else if (a == "--rate-limit") ok = parseNumber(v, o.requestsPerMinute) && o.requestsPerMinute >= 0;
    else if (a == "--max-rep-per-second") ok = parseNumber(v, o.maxReputationPerSecond) && o.maxReputationPerSecond >= 0;
    else if (a == "--lockout-guesses") ok = parseNumber(v, o.lockoutGuesses) && o.lockoutGuesses > 0;
    else if (a == "--lockout-seconds") ok = parseNumber(v, o.lockoutSeconds) && o.lockoutSeconds >= 0;
    else {
      r.error = "unknown option " + a;
      return r;
    }
    if (!ok) {
      r.error = "bad value for " + a + ": " + v;
      return r;
    }
  }
  if (o.dataDir.empty() || o.certFile.empty() || o.keyFile.empty() || o.secretFile.empty() || !portGiven) {
    r.error = "--data, --cert, --key, --port and --secret-file are all needed";
    return r;
  }
  r.options = o;
  return r;
}

}  // namespace bc::server
