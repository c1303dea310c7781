#include "server/HttpServer.h"

#include <sys/resource.h>

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "server/HttpSession.h"
#include "server/HttpSite.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

// Reading and writing never block, so a few threads carry every connection. Each has a loop of its own
// and serves the connections handed to it, so that nothing passes between them.
constexpr int kNetworkThreads = 2;
// Each connection takes a descriptor; a few are kept for the database and the logs.
constexpr std::size_t kMostConnections = 50000;
constexpr std::size_t kSpareDescriptors = 64;
// How long to wait before accepting again when accepting failed, say for want of descriptors.
constexpr auto kAcceptRetry = 50ms;
// How long a stop waits for the requests in progress before it closes their connections.
constexpr auto kStopGrace = 1s;

std::size_t ConnectionCap() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMostConnections;
    return files.rlim_cur > kSpareDescriptors ? std::min<std::size_t>(kMostConnections, files.rlim_cur - kSpareDescriptors)
                                              : 1;
}

asio::ssl::context MakeTlsContext(const ListenSettings& settings) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    try {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                        asio::ssl::context::no_tlsv1_1 | asio::ssl::context::no_compression);
        tls.use_certificate_chain_file(settings.tlsCertificate);
        tls.use_private_key_file(settings.tlsKey, asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("cannot load the TLS certificate and key");
    }
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("cannot load the TLS certificate and key");
    return tls;
}

std::string UrlOf(const ListenSettings& settings, int port) {
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    return (settings.tlsCertificate.empty() ? "http://" : "https://") +
           (ipv6 ? '[' + settings.host + ']' : settings.host) + ':' + std::to_string(port);
}

}  // namespace

struct HttpServer::Parts {
    Parts(const ListenSettings& settings, const std::vector<Endpoint>& endpoints)
        : site(settings.headTimeout, endpoints, ConnectionCap()) {
        if (!settings.tlsCertificate.empty()) tls.emplace(MakeTlsContext(settings));
    }

    void Listen(const ListenSettings& settings) {
        try {
            tcp::resolver resolver(AnyLoop());
            const auto found =
                resolver.resolve(settings.host, std::to_string(settings.port), tcp::resolver::passive);
            const tcp::endpoint address = *found.begin();
            acceptor.open(address.protocol());
            // Not SO_REUSEPORT, with which a second server would silently share the port.
            acceptor.set_option(tcp::acceptor::reuse_address(true));
            acceptor.bind(address);
            acceptor.listen(asio::socket_base::max_listen_connections);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error("cannot listen on " + settings.host + " port " +
                                     std::to_string(settings.port));
        }
    }

    // On the acceptor's strand, as is everything that touches the acceptor.
    void Accept() {
        acceptor.async_accept(NextLoop(), [this](error_code error, tcp::socket socket) {
            if (!acceptor.is_open()) return;
            if (error) {
                retry.expires_after(kAcceptRetry);
                retry.async_wait([this](error_code cancelled) {
                    if (!cancelled && acceptor.is_open()) Accept();
                });
                return;
            }
            error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            if (tls) {
                HttpSession<TlsStream>::Start(site, TlsStream(std::move(socket), *tls));
            } else {
                HttpSession<PlainStream>::Start(site, std::move(socket));
            }
            // At the cap, new connections wait in the kernel's queue until one closes.
            if (site.HasRoom()) {
                Accept();
            } else {
                paused = true;
            }
        });
    }

    void Resume() {
        asio::post(acceptor.get_executor(), [this] {
            if (paused && acceptor.is_open()) {
                paused = false;
                Accept();
            }
        });
    }

    void StopAccepting() {
        asio::post(acceptor.get_executor(), [this] {
            error_code ignored;
            acceptor.close(ignored);
            retry.cancel();
        });
    }

    asio::io_context& AnyLoop() { return loops.front().context; }
    asio::io_context& NextLoop() { return loops[nextLoop++ % loops.size()].context; }

    void Run(asio::io_context& loop) {
        try {
            loop.run();
        } catch (const std::exception& error) {
            std::cerr << std::string("the server's network thread failed: ") + error.what() + '\n';
            failed = true;
        }
    }

    struct Loop {
        asio::io_context context{1};
        asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(context);
    };

    HttpSite site;
    std::optional<asio::ssl::context> tls;
    std::vector<Loop> loops = std::vector<Loop>(kNetworkThreads);
    std::size_t nextLoop = 0;
    tcp::acceptor acceptor{AnyLoop()};
    asio::steady_timer retry{acceptor.get_executor()};
    bool paused = false;
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(const ListenSettings& settings, const std::vector<Endpoint>& endpoints)
    : parts_(std::make_unique<Parts>(settings, endpoints)) {
    parts_->Listen(settings);
    url_ = UrlOf(settings, parts_->acceptor.local_endpoint().port());
    parts_->site.OnRoom([parts = parts_.get()] { parts->Resume(); });
    asio::post(parts_->acceptor.get_executor(), [parts = parts_.get()] { parts->Accept(); });
    for (Parts::Loop& loop : parts_->loops)
        parts_->threads.emplace_back([parts = parts_.get(), &loop] { parts->Run(loop.context); });
}

HttpServer::~HttpServer() {
    parts_->StopAccepting();
    parts_->site.StopAll();
    // Requests in progress are answered; a connection still open after the grace is closed unanswered.
    parts_->site.AwaitAllClosed(std::chrono::steady_clock::now() + kStopGrace);
    for (Parts::Loop& loop : parts_->loops) {
        loop.busy.reset();
        loop.context.stop();
    }
    for (std::thread& thread : parts_->threads) thread.join();
    parts_->site.JoinWorkers();
}

bool HttpServer::IsRunning() const {
    return !parts_->failed;
}

}  // namespace server
