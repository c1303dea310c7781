#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "server/GameApi.h"

namespace httplib {
class Server;
class Stream;
class ThreadPool;
}  // namespace httplib

namespace server {

struct ListenSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 18470;  // 0 picks a free one
    std::string tlsCertificate;  // PEM files; plain HTTP without them
    std::string tlsKey;
    // How long a request's line and headers may take to arrive, from their first byte.
    std::chrono::milliseconds headTimeout = std::chrono::seconds(10);
};

class Connection;
class Reception;

// Serves endpoints on its own threads for as long as it lives. Connections wait for their requests in
// a reception and take one of the workers only to answer a request whose head has arrived.
class HttpServer {
public:
    // Listens on return, or throws. Destruction answers the requests in progress first.
    HttpServer(const ListenSettings& settings, const std::vector<Endpoint>& endpoints);
    ~HttpServer();

    // The address, such as "http://127.0.0.1:18470", and whether connections to it are still accepted.
    const std::string& Url() const { return url_; }
    bool IsRunning() const;

private:
    struct StopWorkers {
        void operator()(httplib::ThreadPool* workers) const;
    };

    void Serve(std::shared_ptr<Connection> connection);

    std::unique_ptr<httplib::ThreadPool, StopWorkers> workers_;
    std::unique_ptr<Reception> reception_;
    std::unique_ptr<httplib::Server> http_;
    std::function<bool(httplib::Stream&, bool&)> answer_;  // one request of the connection
    std::string url_;
    std::future<void> acceptLoop_;  // last, so that it is joined before the rest goes
};

}  // namespace server
