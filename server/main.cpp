// brindlecove-server: the leaderboard and cloud-save scripts the game talks
// to, over HTTPS, stored in SQLite. See server/PROTOCOL.md for the wire format.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <httplib.h>

#include "server/CloudSaves.h"
#include "server/Leaderboard.h"
#include "server/RateLimiter.h"
#include "server/Replies.h"
#include "server/ServerOptions.h"
#include "server/Store.h"

namespace {

// The first line of the secret file, without its line end.
bool readSecret(const std::string& file, std::string& secret) {
  std::ifstream in(file);
  // getline removes the newline but keeps the carriage return of a CRLF file, so the loop below
  // trims it along with trailing spaces: "abc \r" becomes "abc". Leading spaces stay part of the
  // secret.
  if (!in || !std::getline(in, secret)) return false;
  while (!secret.empty() && (secret.back() == '\r' || secret.back() == ' ')) secret.pop_back();
  // A blank first line counts as a failure, so the server never starts with an empty secret.
  return !secret.empty();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bc::server;
  const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Help is tested before the options, since asking for it is a success: usage goes to stdout with
  // exit code 0. Bad options or an unreadable secret exit with 2, and later start-up failures with
  // 1.
  if (parsed.help) {
    std::fputs(usageText(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "brindlecove-server: %s\n%s", parsed.error.c_str(), usageText());
    return 2;
  }
  const ServerOptions options = *parsed.options;
  std::string secret;
  if (!readSecret(options.secretFile, secret)) {
    std::fprintf(stderr, "brindlecove-server: cannot read a secret from %s\n", options.secretFile.c_str());
    return 2;
  }
  // Declared outside the try block and ahead of the server and its handlers, so the store is
  // destroyed after them.
  std::unique_ptr<Store> store;
  try {
    store = std::make_unique<Store>(options.dataDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove-server: %s\n", e.what());
    return 1;
  }

  httplib::SSLServer server(options.certFile.c_str(), options.keyFile.c_str());
  if (!server.is_valid()) {
    std::fprintf(stderr, "brindlecove-server: cannot use the certificate %s with the key %s\n",
                 options.certFile.c_str(), options.keyFile.c_str());
    return 1;
  }
  // Bodies past the cap are refused (413) before they are read whole.
  server.set_payload_max_length(options.maxUploadBytes);
  // Ten seconds each way, so a stalled client cannot hold a worker thread for good.
  server.set_read_timeout(10, 0);
  server.set_write_timeout(10, 0);

  RateLimiter limiter(options.requestsPerMinute);
  // This runs before any route is matched. Unhandled passes the request on to the routes, while
  // Handled ends it with the 429 already written. The limiter is captured by reference, which
  // holds because main stays in the listen call below for as long as requests arrive.
  server.set_pre_routing_handler([&limiter](const httplib::Request& req, httplib::Response& res) {
    int retryAfter = 0;
    if (limiter.admit(req.remote_addr, RateLimiter::Clock::now(), retryAfter))
      return httplib::Server::HandlerResponse::Unhandled;
    res.set_header("Retry-After", std::to_string(retryAfter));
    reply(res, 429, "refused: too many requests");
    return httplib::Server::HandlerResponse::Handled;
  });
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    try {
      // Rethrowing is the way to reach the message inside an exception_ptr. The detail goes to
      // stderr, and the client gets just the general text.
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "brindlecove-server: %s\n", e.what());
    }
    reply(res, 500, "server error");
  });

  // Both route sets share the one store and are installed before the port is bound, so no request
  // can arrive ahead of its route.
  Leaderboard leaderboard(*store, options, secret);
  leaderboard.install(server);
  CloudSaves cloud(*store, options);
  cloud.install(server);

  int port = options.port;
  // Port 0 lets the system choose, and the chosen number is returned. A fixed port that cannot be
  // bound is turned into -1, so one check covers both cases.
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
  } else if (!server.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port <= 0) {
    std::fprintf(stderr, "brindlecove-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  std::printf("brindlecove-server: listening on port %d\n", port);
  // The next call blocks until the server stops, so without the flush this line could sit in the
  // buffer when stdout is a pipe or a file.
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
