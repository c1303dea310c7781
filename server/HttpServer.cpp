#include "server/HttpServer.h"

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "server/Connection.h"
#include "server/Reception.h"
#include "server/SaveDocument.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr char kSessionHeader[] = "X-Session-Token";
constexpr char kGuestHeader[] = "X-Guest-Name";

// Two saves with every byte escaped, and the short fields.
constexpr std::size_t kMaxBodyBytes = 2 * 3 * kMaxSaveBytes + 4096;
// Workers only answer requests whose head has arrived, but a slow body still holds one.
constexpr std::size_t kWorkers = 128;
// How long a worker waits for the next request of the connection it has just answered.
constexpr auto kFollowUpWait = 5ms;

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;

// Set by a handler whose request leaves bytes unread, which would be taken for the next request.
thread_local bool closeAfterReply = false;

// Runs each task at once, on the accepting thread: accepting a connection only admits it.
class InlineQueue final : public httplib::TaskQueue {
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// The library would give each connection a worker for as long as it stays open; this server hands it
// to the reception instead. TLS sessions are set up here and carried on by the connection.
template <class Base>
class ReceivingServer final : public Base {
public:
    template <class... Arguments>
    explicit ReceivingServer(std::function<void(std::shared_ptr<Connection>)> admit, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), admit_(std::move(admit)) {}

    bool Answer(httplib::Stream& stream, bool& closed) {
        return this->process_request(stream, false, closed, nullptr);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        SSL* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) {
            tls = SSL_new(this->ssl_context());
            if (!tls || SSL_set_fd(tls, socket) != 1) {
                SSL_free(tls);
                close(socket);
                return false;
            }
            SSL_set_accept_state(tls);
        }
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        admit_(std::make_shared<Connection>(socket, tls));
        return true;
    }

    std::function<void(std::shared_ptr<Connection>)> admit_;
};

template <class Base, class... Arguments>
std::unique_ptr<httplib::Server> MakeServer(std::function<bool(httplib::Stream&, bool&)>& answer,
                                            std::function<void(std::shared_ptr<Connection>)> admit,
                                            Arguments&&... arguments) {
    auto http =
        std::make_unique<ReceivingServer<Base>>(std::move(admit), std::forward<Arguments>(arguments)...);
    answer = std::bind_front(&ReceivingServer<Base>::Answer, http.get());
    return http;
}

// The library caps the forms that it reads itself at 8 KB, and chunked or compressed bodies not at all.
// Gives the status of the reply when the body cannot be read, or is not read to its end.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& reader,
                                    int& status) {
    if (request.is_multipart_form_data()) {
        status = kUnsupportedMediaType;
        return std::nullopt;
    }
    std::string body;
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, std::size_t size) {
        tooLarge = size > kMaxBodyBytes - body.size();
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
    });
    if (complete) return body;
    status = tooLarge ? kPayloadTooLarge : kBadRequest;
    return std::nullopt;
}

void Answer(const Endpoint& endpoint, const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& reader) {
    Reply reply{kRefused};
    try {
        if (const auto body = ReadBody(request, reader, response.status)) {
            reply = endpoint.handle({.form = Form(*body),
                                     .sessionToken = request.get_header_value(kSessionHeader),
                                     .guestName = request.get_header_value(kGuestHeader)});
        } else {
            // What is left of the body would be taken for the next request.
            closeAfterReply = true;
            response.set_header("Connection", "close");
        }
    } catch (const std::exception& error) {
        // Nothing of the request is logged: it holds names, passwords and tokens.
        std::cerr << endpoint.path + " failed: " + error.what() + '\n';
        response.status = 500;
    }
    if (!reply.sessionToken.empty()) response.set_header(kSessionHeader, reply.sessionToken);
    response.set_content(reply.text, kReplyType);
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

void HttpServer::StopWorkers::operator()(httplib::ThreadPool* workers) const {
    workers->shutdown();
    delete workers;
}

HttpServer::HttpServer(const ListenSettings& settings, const std::vector<Endpoint>& endpoints) {
    // The threads started here keep SIGPIPE blocked, so that a write to a closed TLS connection fails
    // instead of ending the process.
    sigset_t brokenPipe;
    sigset_t previous;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    struct MaskRestorer {
        ~MaskRestorer() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
        const sigset_t& mask;
    } restorer{previous};

    workers_.reset(new httplib::ThreadPool(kWorkers));
    reception_ = std::make_unique<Reception>(settings.headTimeout, kMaxBodyBytes,
                                             [this](std::shared_ptr<Connection> connection) {
                                                 workers_->enqueue([this, connection] { Serve(connection); });
                                             });
    const auto admit = [this](std::shared_ptr<Connection> connection) {
        reception_->Admit(std::move(connection));
    };
    if (settings.tlsCertificate.empty()) {
        http_ = MakeServer<httplib::Server>(answer_, admit);
    } else {
        http_ = MakeServer<httplib::SSLServer>(answer_, admit, settings.tlsCertificate.c_str(),
                                               settings.tlsKey.c_str());
        if (!http_->is_valid()) throw std::runtime_error("cannot load the TLS certificate and key");
    }
    http_->new_task_queue = [] { return new InlineQueue; };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(std::numeric_limits<int>::max());
    http_->set_keep_alive_timeout(std::chrono::seconds(Reception::kIdleTimeout).count());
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
    if (acceptLoop_.valid()) acceptLoop_.wait();
    // Idle connections close now; requests in progress are answered, and their connections closed.
    reception_->Stop();
    workers_.reset();
}

void HttpServer::Serve(std::shared_ptr<Connection> connection) {
    do {
        bool closed = false;
        closeAfterReply = false;
        if (!answer_(*connection, closed)) return;
        // The library takes the reply's "Connection: close" for the client's.
        if (closeAfterReply) return reception_->Dismiss(std::move(connection));
        if (closed) return;
        // A client that goes on at once is answered without a round through the reception.
    } while (reception_->AwaitNextHead(*connection, kFollowUpWait));
    reception_->Return(std::move(connection));
}

bool HttpServer::IsRunning() const {
    return acceptLoop_.wait_for(0s) == std::future_status::timeout;
}

}  // namespace server
