#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/WebClient.h"

namespace bc::platform {

struct CurlWebOptions {
  std::string caFile;  // PEM bundle of trusted authorities; empty: the system's
  double connectTimeoutSeconds = 10;
  double timeoutSeconds = 30;  // per request unless the request sets its own
  std::size_t maxReplyBytes = 16u * 1024u * 1024u;
  // Headless runs: deliver() waits for every request sent before it (each
  // bounded by its own timeout), so a frame after send() always sees the
  // reply or its error and runs do not depend on how fast the network is.
  bool waitForReplies = false;
  std::string userAgent = "Brindlecove";
};

// HTTPS requests on libcurl's multi interface, driven by one worker thread
// owned by the client: the logic thread never blocks on the network (unless
// waitForReplies), and callbacks run only inside deliver(), on the caller's
// thread; the requests finished by then are delivered in the order sent.
//
// Only https addresses are sent; the peer's certificate and host name are
// always verified; redirects are not followed; a reply past its size cap is
// cut off and fails. Nothing is logged: addresses carry names and hashes.
class CurlWebClient : public WebClient {
 public:
  explicit CurlWebClient(CurlWebOptions options = {});
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  void send(WebRequest request, WebDone done) override;
  void deliver() override;
  int pending() const override;

  // True when the address is one the client would send (https, with a host).
  static bool sendable(const std::string& url);

 private:
  struct Job;
  void run();
  void start(Job& job);
  void finish(Job& job, int curlCode);
  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* job);

  CurlWebOptions options_;
  void* multi_ = nullptr;  // CURLM*
  std::uint64_t nextSeq_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<std::unique_ptr<Job>> incoming_;   // sent, not yet handed to curl
  std::vector<std::unique_ptr<Job>> running_;   // worker-owned
  std::vector<std::unique_ptr<Job>> done_;      // finished, waiting for deliver()
  int outstanding_ = 0;                         // sent and not yet delivered
  double longestTimeout_ = 0;                   // of any request sent
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace bc::platform
