#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bc::platform {

// One HTTPS request. Only https addresses are sent; the client refuses others.
struct WebRequest {
  std::string url;
  std::string method = "GET";  // "GET" or "POST"
  std::string body;            // the POST body, raw bytes
  std::string contentType;     // e.g. "application/x-www-form-urlencoded"
  // Limits of this request; 0 takes the client's own (see CurlWebOptions).
  double timeoutSeconds = 0;   // the whole exchange, connecting included
  std::size_t maxReplyBytes = 0;
};

struct WebReply {
  int status = 0;     // HTTP status; 0 when no reply arrived
  std::string body;
  std::string error;  // why no usable reply came (timeout, TLS, size cap, offline); empty otherwise
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

using WebDone = std::function<void(const WebReply&)>;

// Asynchronous web requests. Completions never run inside send(): the engine
// hands them to their callbacks at one point of the frame (deliver()), so a
// callback sees the game between frames like any other event.
class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual void send(WebRequest request, WebDone done) = 0;
  // Runs the callbacks of the requests that have completed.
  virtual void deliver() = 0;
  // Requests sent and not yet delivered.
  virtual int pending() const = 0;
};

// The client of a game with no network: every request fails at the next
// delivery with the error "offline".
class OfflineWebClient : public WebClient {
 public:
  void send(WebRequest request, WebDone done) override;
  void deliver() override;
  int pending() const override { return static_cast<int>(waiting_.size()); }

 private:
  std::vector<WebDone> waiting_;
};

}  // namespace bc::platform
