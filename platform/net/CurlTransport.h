#pragma once

#include <list>
#include <string>

#include "platform/net/Http.h"

// Posts through curl without ever blocking a frame. Certificates are always checked, and plain
// HTTP is only spoken to this machine.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(std::string serverUrl,
                           std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~CurlTransport() override;

    // HTTPS to anywhere, or HTTP to a loopback address. Posts to any other address fail unsent.
    static bool IsAllowed(const std::string& url);

    void Send(HttpPost post, Callback done) override;
    void Poll() override;
    void Finish(std::chrono::milliseconds limit) override;

private:
    struct Transfer;

    std::string serverUrl_;
    std::chrono::milliseconds timeout_;
    // A CURLM, kept opaque so that curl's header stays out of this one.
    void* multi_;
    std::list<Transfer> transfers_;
};
