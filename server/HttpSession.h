#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/HttpSite.h"

namespace server {

using PlainStream = boost::asio::ip::tcp::socket;
using TlsStream = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;

// One client's connection, from its acceptance to its close: it reads each request under the
// server's limits, has a worker answer it and writes the reply, all without blocking a thread.
// A request that breaks a rule of HTTP's framing or a limit is refused with one reply and the
// connection closed.
template <class Stream>
class HttpSession final : public HttpSite::Session, public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    // Starts serving; the session keeps itself alive until its connection closes.
    static void Start(HttpSite& site, Stream stream);

    HttpSession(HttpSite& site, Stream stream);
    ~HttpSession() override;

    void Stop() override;

private:
    enum class Phase { Handshake, Idle, Head, Body, Handling, Writing, Lingering, Closed };
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;

    // Each step starts the next when its operation completes.
    void Begin();
    void AwaitRequest(bool first);
    void ReadHead();
    void OnHead(boost::system::error_code error, std::size_t headBytes);
    void ReadBody();
    void OnBody(boost::system::error_code error);
    void Handle();
    void Respond(int status, const Reply& reply, bool keepAlive);
    void OnWritten(boost::system::error_code error, bool keepAlive);
    // A refusal: the reply, then a short wait for the client to read it before the close.
    void Refuse(int status, std::size_t lingerBytes);
    void Linger(std::size_t lingerBytes);
    void Close();

    // The status that refuses a request whose head has arrived, or 0.
    int RefusalOfHead() const;
    // The status that refuses a head over its size: a request line too long is a target too long.
    int StatusOfTooLargeHead() const;
    // The bytes read and not yet parsed.
    std::string_view Received() const;
    // What a refused client may still send: what its head announced, within reason.
    std::size_t AnnouncedLinger() const;

    // One deadline at a time; a new one replaces the last.
    void Arm(std::chrono::steady_clock::duration wait);
    void Disarm();
    void OnDeadline();

    auto& Socket() { return boost::beast::get_lowest_layer(stream_); }

    HttpSite& site_;
    Stream stream_;
    boost::asio::steady_timer deadline_;
    std::uint64_t deadlineCount_ = 0;  // which Arm a deadline belongs to
    std::uint64_t key_ = 0;  // in the site's list, once entered
    bool entered_ = false;
    Phase phase_ = Phase::Idle;
    bool timedOut_ = false;  // the read under way was cut by its deadline
    bool stopping_ = false;
    boost::beast::flat_buffer received_;  // bytes read and not yet parsed: the start of the next request
    std::optional<Parser> parser_;
    Response response_;
    std::string discarded_;  // where a lingering client's bytes go
};

extern template class HttpSession<PlainStream>;
extern template class HttpSession<TlsStream>;

}  // namespace server
