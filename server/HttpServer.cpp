#include "server/HttpServer.h"

#include <httplib.h>
#include <poll.h>

#include <iostream>
#include <limits>
#include <stdexcept>

#include "server/SaveDocument.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr char kSessionHeader[] = "X-Session-Token";
constexpr char kGuestHeader[] = "X-Guest-Name";
constexpr char kContentType[] = "text/plain; charset=utf-8";

// Two saves with every byte escaped, and the short fields.
constexpr std::size_t kMaxBodyBytes = 2 * 3 * kMaxSaveBytes + 4096;
// An open connection holds a worker, so there are many workers and idle connections are soon closed.
constexpr std::size_t kWorkers = 128;
constexpr auto kIdleTimeout = 2s;

// The library's own connection loop sits out the idle time-out of every client before it can stop.
// This one notices a stop at once. The library has no such seam for TLS connections.
class PlainServer final : public httplib::Server {
    bool process_and_close_socket(socket_t socket) override {
        bool closed = false;
        const auto answer = [&](httplib::Stream& stream) {
            return process_request(stream, false, closed, nullptr);
        };
        while (!closed && AwaitRequest(socket)) {
            // Despite its name, this only wraps the socket in a stream.
            if (!httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                        write_timeout_sec_, write_timeout_usec_, answer)) {
                break;
            }
        }
        return close(socket) == 0;
    }

    bool AwaitRequest(socket_t socket) const {
        constexpr auto kSlice = 20ms;
        pollfd readable{.fd = socket, .events = POLLIN};
        for (auto waited = 0ms; waited < kIdleTimeout && svr_sock_ != INVALID_SOCKET; waited += kSlice) {
            if (poll(&readable, 1, kSlice.count()) > 0) return true;
        }
        return false;
    }
};

std::unique_ptr<httplib::Server> MakeServer(const ListenSettings& settings) {
    if (settings.tlsCertificate.empty()) return std::make_unique<PlainServer>();
    auto http =
        std::make_unique<httplib::SSLServer>(settings.tlsCertificate.c_str(), settings.tlsKey.c_str());
    if (!http->is_valid()) throw std::runtime_error("cannot load the TLS certificate and key");
    return http;
}

// The library caps the forms that it reads itself at 8 KB, and chunked or compressed bodies not at all.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) {
        const auto discard = [](auto&&...) { return true; };
        reader(discard, discard);
        return std::nullopt;
    }
    std::string body;
    std::size_t received = 0;
    const bool complete = reader([&](const char* data, std::size_t size) {
        received += size;
        if (received <= kMaxBodyBytes) body.append(data, size);
        return true;  // what is left unread would be taken for the next request
    });
    if (!complete || received > kMaxBodyBytes) return std::nullopt;
    return body;
}

void Answer(const Endpoint& endpoint, const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& reader) {
    Reply reply{kRefused};
    try {
        if (const auto body = ReadBody(request, reader)) {
            reply = endpoint.handle({.form = Form(*body),
                                     .sessionToken = request.get_header_value(kSessionHeader),
                                     .guestName = request.get_header_value(kGuestHeader)});
        }
    } catch (const std::exception& error) {
        // Nothing of the request is logged: it holds names, passwords and tokens.
        std::cerr << endpoint.path + " failed: " + error.what() + '\n';
        response.status = 500;
    }
    if (!reply.sessionToken.empty()) response.set_header(kSessionHeader, reply.sessionToken);
    response.set_content(reply.text, kContentType);
}

// Returns the port.
int Bind(httplib::Server& http, const ListenSettings& settings) {
    socket_t listener = INVALID_SOCKET;
    // In place of the library's SO_REUSEPORT, with which a second server would silently share the port.
    http.set_socket_options([&listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    int port = settings.port;
    if (port == 0) {
        port = http.bind_to_any_port(settings.host);
    } else if (!http.bind_to_port(settings.host, port)) {
        port = -1;
    }
    http.set_socket_options(nullptr);
    // The library's backlog of 5 would drop connections that arrive together.
    if (port < 0 || listen(listener, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on " + settings.host + " port " +
                                 std::to_string(settings.port));
    }
    return port;
}

std::string UrlOf(const ListenSettings& settings, int port) {
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    return (settings.tlsCertificate.empty() ? "http://" : "https://") +
           (ipv6 ? '[' + settings.host + ']' : settings.host) + ':' + std::to_string(port);
}

}  // namespace

HttpServer::HttpServer(const ListenSettings& settings, const std::vector<Endpoint>& endpoints)
    : http_(MakeServer(settings)) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(std::numeric_limits<int>::max());
    http_->set_keep_alive_timeout(kIdleTimeout.count());
    http_->set_payload_max_length(kMaxBodyBytes);
    for (const Endpoint& endpoint : endpoints) {
        http_->Post(endpoint.path,
                    httplib::Server::HandlerWithContentReader(std::bind_front(Answer, endpoint)));
    }
    url_ = UrlOf(settings, Bind(*http_, settings));

    acceptLoop_ = std::async(std::launch::async, [this] { http_->listen_after_bind(); });
    // A stop before the loop has started would be lost.
    while (!http_->is_running() && acceptLoop_.wait_for(1ms) == std::future_status::timeout) {
    }
}

HttpServer::~HttpServer() {
    http_->stop();
}

bool HttpServer::IsRunning() const {
    return acceptLoop_.wait_for(0s) == std::future_status::timeout;
}

}  // namespace server
