/*
 * Sends https requests with libcurl on one worker thread and hands replies back on the thread that
 * calls deliver(). A Job moves by unique_ptr from incoming_ to running_ to done_, or straight to
 * done_ when send() refuses it, and its callback runs in deliver() alone. mutex_ guards incoming_,
 * done_, the counters and stopping_; running_ and the transfers belong to the worker until it is
 * joined. outstanding_ counts jobs from send() until deliver() takes them, so pending() falls only
 * through deliver().
 */
#include "platform/CurlWebClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <curl/curl.h>

namespace bc::platform {

struct CurlWebClient::Job {
  std::uint64_t seq = 0;
  WebRequest request;
  WebDone done;
  WebReply reply;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::size_t cap = 0;
  bool overCap = false;
  char errors[CURL_ERROR_SIZE] = {};

  // The easy handle still points at the header list, so it goes first.
  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
  for (std::size_t i = 0; prefix[i]; ++i) {
    if (i >= s.size()) return false;
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// At least 1 ms, because curl reads 0 as no limit or its own default; 2.5 seconds gives 2500.
long millis(double seconds) { return static_cast<long>(std::max(0.001, seconds) * 1000.0); }

}  // namespace

bool CurlWebClient::sendable(const std::string& url) {
  if (!startsWithNoCase(url, "https://")) return false;
  const std::size_t hostStart = 8;
  const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  if (hostEnd == hostStart || url.size() == hostStart) return false;
  // No spaces or control bytes: an address is built escaped, never raw.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return true;
}

CurlWebClient::CurlWebClient(CurlWebOptions options) : options_(std::move(options)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { run(); });
}

CurlWebClient::~CurlWebClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Ends the worker's poll early; without it join() could wait out the poll's full second.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  // With the worker joined, running_ can be touched here. Handles must leave multi_ before they
  // are cleaned up, and these jobs end without a callback.
  for (auto& job : running_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), job->easy);
  running_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

void CurlWebClient::send(WebRequest request, WebDone done) {
  auto job = std::make_unique<Job>();
  job->request = std::move(request);
  job->done = std::move(done);
  std::lock_guard lock(mutex_);
  job->seq = nextSeq_++;
  ++outstanding_;
  longestTimeout_ = std::max(longestTimeout_, job->request.timeoutSeconds);
  // A refusal takes the same path as a reply, so the caller hears of it from deliver(), not from
  // inside send().
  if (!sendable(job->request.url)) {
    job->reply.error = "refused: only https addresses are sent";
    done_.push_back(std::move(job));
    finished_.notify_all();
    return;
  }
  if (job->request.method != "GET" && job->request.method != "POST") {
    job->reply.error = "refused: method " + job->request.method + " is not sent";
    done_.push_back(std::move(job));
    finished_.notify_all();
    return;
  }
  incoming_.push_back(std::move(job));
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

int CurlWebClient::pending() const {
  std::lock_guard lock(mutex_);
  return outstanding_;
}

void CurlWebClient::deliver() {
  std::vector<std::unique_ptr<Job>> due;
  {
    std::unique_lock lock(mutex_);
    if (options_.waitForReplies && outstanding_ > 0) {
      // Every request now outstanding was sent before this frame; each ends
      // within its own timeout, so the wait is bounded by the longest one.
      const double longest = std::max(options_.timeoutSeconds, longestTimeout_);
      // With a longest timeout of 30 and a connect timeout of 5 this allows 37 seconds.
      const auto deadline = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(millis(longest + options_.connectTimeoutSeconds + 2.0));
      const int waitingFor = outstanding_;
      finished_.wait_until(lock, deadline, [&] { return static_cast<int>(done_.size()) >= waitingFor; });
    }
    due.swap(done_);
    outstanding_ -= static_cast<int>(due.size());
  }
  // Transfers can finish in any order; sorting by seq runs this batch's callbacks in the order
  // sent. The lock is released by now, so a callback may call send().
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->seq < b->seq; });
  for (auto& job : due)
    if (job->done) job->done(job->reply);
}

std::size_t CurlWebClient::onData(char* data, std::size_t size, std::size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  const std::size_t n = size * count;
  // A body may reach cap exactly: with 90 bytes held and a cap of 100, 10 more fit and 11 abort.
  if (job.reply.body.size() + n > job.cap) {
    job.overCap = true;
    return 0;  // curl aborts the transfer with a write error
  }
  job.reply.body.append(data, n);
  return n;
}

void CurlWebClient::start(Job& job) {
  CURL* e = curl_easy_init();
  job.easy = e;
  job.cap = job.request.maxReplyBytes ? job.request.maxReplyBytes : options_.maxReplyBytes;
  const double total = job.request.timeoutSeconds > 0 ? job.request.timeoutSeconds : options_.timeoutSeconds;
  curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, millis(std::min(options_.connectTimeoutSeconds, total)));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, millis(total));
  // Refuses early when the server declares a larger size; onData catches bodies with no declared
  // length.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.cap));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlWebClient::onData);
  // The Job is held by unique_ptr, so this address survives the moves between queues.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errors);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
  curl_easy_setopt(e, CURLOPT_USERAGENT, options_.userAgent.c_str());
  if (job.request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
    // curl does not copy the body, so job.request must stay unchanged until the transfer ends.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, job.request.body.data());
    // No 100-continue round trip: the body goes with the request.
    job.headers = curl_slist_append(job.headers, "Expect:");
  }
  if (!job.request.contentType.empty())
    job.headers = curl_slist_append(job.headers, ("Content-Type: " + job.request.contentType).c_str());
  if (job.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
}

void CurlWebClient::finish(Job& job, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
  // CURLE_OK means the transfer completed, whatever the HTTP status: a 404 gives status 404 and
  // sets no error.
  if (code == CURLE_OK) {
    job.reply.status = static_cast<int>(status);
    return;
  }
  job.reply.body.clear();
  if (job.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    job.reply.error = "reply larger than " + std::to_string(job.cap) + " bytes";
  } else {
    // curl's texts name the host and the failing step, never the query.
    job.reply.error = curl_easy_strerror(code);
    if (job.errors[0]) job.reply.error += std::string(": ") + job.errors;
  }
}

void CurlWebClient::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      while (!incoming_.empty()) {
        running_.push_back(std::move(incoming_.front()));
        incoming_.pop_front();
        start(*running_.back());
      }
    }
    int active = 0;
    curl_multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&job));
      // Read before the handle is removed, which invalidates msg.
      const int result = msg->data.result;
      curl_multi_remove_handle(multi, msg->easy_handle);
      finish(*job, result);
      auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& j) { return j.get() == job; });
      // finish() ran unlocked because the job was still the worker's alone; moving it to done_
      // hands it over.
      std::lock_guard lock(mutex_);
      done_.push_back(std::move(*it));
      running_.erase(it);
      finished_.notify_all();
    }
    // Sleeps until a transfer needs work, a wakeup arrives or a second passes; a wakeup sent just
    // before the call makes it return at once.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace bc::platform
