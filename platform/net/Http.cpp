/*
 * Sends a post on construction and gives the waiting routine a condition that holds once the
 * shared reply slot is filled.
 */
#include "platform/net/Http.h"

#include "platform/core/Engine.h"

HttpRequest::HttpRequest(HttpPost post) {
    if (HttpTransport* transport = Engine::Current().Http()) {
        // The callback co-owns the slot, so the reply may outlive the request.
        transport->Send(std::move(post), [slot = reply_](HttpReply reply) { *slot = std::move(reply); });
    } else {
        *reply_ = HttpReply{.failed = true, .text = "no network"};
    }
}

void HttpRequest::await_suspend(Routine::Handle routine) const {
    routine.promise().until = [slot = reply_] { return slot->has_value(); };
}
