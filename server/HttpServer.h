#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/GameApi.h"

namespace server {

struct ListenSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 18470;  // 0 picks a free one
    std::string tlsCertificate;  // PEM files; plain HTTP without them
    std::string tlsKey;
    // How long a request's line and headers may take to arrive, from their first byte.
    std::chrono::milliseconds headTimeout = std::chrono::seconds(10);
};

// Serves endpoints on its own threads for as long as it lives. Connections are read and written
// without blocking on a few threads, so that slow or silent clients hold none; a request that has
// arrived whole is answered on one of the workers.
class HttpServer {
public:
    // How long a connection may wait for its next request.
    static constexpr auto kIdleTimeout = std::chrono::seconds(2);
    // How long a new connection may wait for its first: a client may connect at the start of a long
    // frame and send only at its end.
    static constexpr auto kFirstRequestTimeout = std::chrono::seconds(10);

    // Listens on return, or throws. Destruction stops accepting at once, answers the requests that have
    // been read and closes every connection, within about a second.
    HttpServer(const ListenSettings& settings, const std::vector<Endpoint>& endpoints);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // The address, such as "http://127.0.0.1:18470", and whether connections to it are still accepted.
    const std::string& Url() const { return url_; }
    bool IsRunning() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::string url_;
};

}  // namespace server
