/*
 * Queues callbacks without sending anything, then fails them at delivery.
 */
#include "platform/WebClient.h"

#include <utility>

namespace bc::platform {

void OfflineWebClient::send(WebRequest, WebDone done) { waiting_.push_back(std::move(done)); }

void OfflineWebClient::deliver() {
  std::vector<WebDone> due;
  // A send() made inside a callback joins the next delivery, leaving this loop's vector untouched.
  due.swap(waiting_);
  WebReply reply;
  reply.error = "offline";
  for (auto& done : due)
    if (done) done(reply);
}

}  // namespace bc::platform
