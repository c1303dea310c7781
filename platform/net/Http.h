#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

// Fields in the order they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;
using HttpHeaders = std::map<std::string, std::string>;

struct HttpPost {
    // Below the server's address.
    std::string path;
    HttpForm form;
    HttpHeaders headers;
};

struct HttpReply {
    // No whole reply arrived; `text` then says why. An error page is a reply like any other.
    bool failed = false;
    std::string text;
    // Names in lower case.
    HttpHeaders headers;
};

// Carries form posts to the game server.
class HttpTransport {
public:
    using Callback = std::function<void(HttpReply)>;

    virtual ~HttpTransport() = default;

    // The callback comes exactly once, from a later Poll.
    virtual void Send(HttpPost post, Callback done) = 0;
    virtual void Poll() = 0;
    // Blocks until nothing is in flight, for runs that are not bound to real time.
    virtual void Finish(std::chrono::milliseconds limit) = 0;
};

// A post under way: `HttpReply reply = co_await request;`. It is sent on construction and runs to
// its end even if nobody waits for it.
class HttpRequest {
public:
    explicit HttpRequest(HttpPost post);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    HttpReply await_resume() const { return **reply_; }

private:
    std::shared_ptr<std::optional<HttpReply>> reply_ = std::make_shared<std::optional<HttpReply>>();
};
