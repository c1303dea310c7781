#include "server/HttpSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <algorithm>
#include <iostream>
#include <string_view>
#include <type_traits>

#include "server/Fields.h"
#include "server/HttpServer.h"
#include "server/SaveDocument.h"

namespace server {
namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;
using boost::system::error_code;

constexpr bool kKeepAlive = true;

// The game's requests have heads of about 300 bytes in 6 lines; no real client comes near these.
constexpr std::uint32_t kMaxHeadBytes = 16 * 1024;
constexpr std::uint32_t kHeadLimitSlack = 1024;
constexpr std::size_t kMaxHeadLines = 100;  // the request line among them
constexpr std::size_t kMaxTargetBytes = 8 * 1024;
// Two saves with every byte escaped, and the short fields.
constexpr std::size_t kMaxBodyBytes = 2 * 3 * kMaxSaveBytes + 4096;
// How long each read of a body in progress, and each write of a reply, may wait.
constexpr auto kReadTimeout = 5s;
constexpr auto kWriteTimeout = 5s;
// A refused client gets this long, and this much more to send, to read its reply before the
// connection is closed under it; a body it has announced may be sent whole up to a larger bound.
constexpr auto kLingerTime = 1s;
constexpr std::size_t kLingerBytes = 64 * 1024;
constexpr std::size_t kLingerBodyBytes = 32 << 20;
constexpr std::size_t kSliceBytes = 16 * 1024;
// What a read asks for: little while a head arrives, since many may arrive slowly, and much for a body.
constexpr std::size_t kHeadReadBytes = 4 * 1024;
constexpr std::size_t kBodyReadBytes = 64 * 1024;

constexpr char kReplyType[] = "text/plain; charset=utf-8";
constexpr char kSessionHeader[] = "X-Session-Token";
constexpr char kGuestHeader[] = "X-Guest-Name";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kRequestTimeout = 408;
constexpr int kPayloadTooLarge = 413;
constexpr int kUriTooLong = 414;
constexpr int kUnsupportedMediaType = 415;
constexpr int kHeadersTooLarge = 431;
constexpr int kServerError = 500;
constexpr int kNotImplemented = 501;
constexpr int kVersionNotSupported = 505;

bool IsOneOf(std::string_view value, std::string_view wanted) {
    return boost::beast::iequals(value, wanted);
}

// Whether the client has gone, or cut its request short: nothing to answer.
bool IsDeparture(const error_code& error) {
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error == boost::asio::error::eof || error == boost::asio::error::connection_reset ||
           error == boost::asio::error::operation_aborted || error == boost::asio::error::broken_pipe;
}

// Whether a request line that the parser refused names a version of HTTP, one it does not speak.
bool NamesAnotherVersion(std::string_view received) {
    const std::string_view line = received.substr(0, received.find_first_of("\r\n"));
    const std::string_view version = line.substr(std::min(line.rfind(' '), line.size() - 1) + 1);
    const auto digit = [&](std::size_t at) { return version[at] >= '0' && version[at] <= '9'; };
    return version.size() == 8 && version.starts_with("HTTP/") && digit(5) && version[6] == '.' && digit(7) &&
           version != "HTTP/1.0" && version != "HTTP/1.1";
}

Reply Answer(const Endpoint& endpoint, const http::request<http::string_body>& request, int& status) {
    try {
        return endpoint.handle({.form = Form(request.body()),
                                .sessionToken = std::string(request[kSessionHeader]),
                                .guestName = std::string(request[kGuestHeader])});
    } catch (const std::exception& error) {
        // Nothing of the request is logged: it holds names, passwords and tokens.
        std::cerr << endpoint.path + " failed: " + error.what() + '\n';
        status = kServerError;
        return {kRefused};
    }
}

}  // namespace

template <class Stream>
void HttpSession<Stream>::Start(HttpSite& site, Stream stream) {
    auto session = std::make_shared<HttpSession>(site, std::move(stream));
    boost::asio::dispatch(session->stream_.get_executor(), [session] { session->Begin(); });
}

template <class Stream>
HttpSession<Stream>::HttpSession(HttpSite& site, Stream stream)
    : site_(site), stream_(std::move(stream)), deadline_(stream_.get_executor()) {}

template <class Stream>
HttpSession<Stream>::~HttpSession() {
    if (entered_) site_.Leave(key_);
}

template <class Stream>
void HttpSession<Stream>::Stop() {
    boost::asio::post(stream_.get_executor(), [self = this->shared_from_this()] {
        self->stopping_ = true;
        // What has not been read whole is not answered.
        if (self->phase_ == Phase::Handshake || self->phase_ == Phase::Idle || self->phase_ == Phase::Head)
            self->Close();
    });
}

template <class Stream>
void HttpSession<Stream>::Begin() {
    key_ = site_.Enter(this->weak_from_this());
    entered_ = true;
    if (site_.IsStopping()) return Close();
    if constexpr (std::is_same_v<Stream, TlsStream>) {
        // The handshake is part of the first request's head.
        phase_ = Phase::Handshake;
        Arm(site_.HeadTimeout());
        stream_.async_handshake(boost::asio::ssl::stream_base::server,
                                [self = this->shared_from_this()](error_code error) {
                                    if (self->phase_ == Phase::Closed) return;
                                    if (error) return self->Close();
                                    self->AwaitRequest(true);
                                });
    } else {
        AwaitRequest(true);
    }
}

template <class Stream>
void HttpSession<Stream>::AwaitRequest(bool first) {
    if (stopping_) return Close();
    parser_.emplace();
    parser_->header_limit(kMaxHeadBytes + kHeadLimitSlack);
    parser_->body_limit(kMaxBodyBytes);
    // A client may have sent its next request along with the last one.
    if (received_.size() > 0) return ReadHead();

    // Many connections wait at once; none of them holds a buffer meanwhile.
    received_.shrink_to_fit();
    phase_ = Phase::Idle;
    Arm(first ? HttpServer::kFirstRequestTimeout : HttpServer::kIdleTimeout);
    const auto arrived = [self = this->shared_from_this()](error_code error, std::size_t size = 0) {
        if (self->phase_ == Phase::Closed) return;
        self->received_.commit(size);
        if (error) return self->Close();
        self->ReadHead();
    };
    if constexpr (std::is_same_v<Stream, TlsStream>) {
        // What has arrived may wait inside the TLS layer, where the socket shows nothing.
        stream_.async_read_some(received_.prepare(kSliceBytes), arrived);
    } else {
        Socket().async_wait(PlainStream::wait_read, arrived);
    }
}

template <class Stream>
void HttpSession<Stream>::ReadHead() {
    // The head's time runs from its first byte.
    phase_ = Phase::Head;
    Arm(site_.HeadTimeout());
    if (received_.capacity() < kHeadReadBytes) received_.reserve(kHeadReadBytes);
    http::async_read_header(stream_, received_, *parser_,
                            [self = this->shared_from_this()](error_code error, std::size_t size) {
                                if (self->phase_ != Phase::Closed) self->OnHead(error, size);
                            });
}

template <class Stream>
void HttpSession<Stream>::OnHead(error_code error, std::size_t headBytes) {
    if (error) {
        if (timedOut_) return Refuse(kRequestTimeout, kLingerBytes);
        if (error == http::error::body_limit) return Refuse(kPayloadTooLarge, AnnouncedLinger());
        if (error == http::error::header_limit) return Refuse(StatusOfTooLargeHead(), kLingerBytes);
        if (IsDeparture(error)) return Close();
        if (error == http::error::bad_version && NamesAnotherVersion(Received()))
            return Refuse(kVersionNotSupported, kLingerBytes);
        return Refuse(kBadRequest, kLingerBytes);
    }
    // The parser's own limit is not exact, and leaves room for this one.
    if (headBytes > kMaxHeadBytes) return Refuse(StatusOfTooLargeHead(), AnnouncedLinger());
    if (const int status = RefusalOfHead()) return Refuse(status, AnnouncedLinger());
    if (parser_->is_done()) return Handle();

    const auto& head = parser_->get();
    if (head.version() == 11 && IsOneOf(head[http::field::expect], "100-continue")) {
        phase_ = Phase::Writing;
        Arm(kWriteTimeout);
        boost::asio::async_write(stream_, boost::asio::buffer(kContinue.data(), kContinue.size()),
                                 [self = this->shared_from_this()](error_code error, std::size_t) {
                                     if (self->phase_ == Phase::Closed) return;
                                     if (error) return self->Close();
                                     self->ReadBody();
                                 });
        return;
    }
    ReadBody();
}

template <class Stream>
int HttpSession<Stream>::RefusalOfHead() const {
    const auto& head = parser_->get();
    if (head.version() != 10 && head.version() != 11) return kVersionNotSupported;
    if (head.method() == http::verb::unknown) return kNotImplemented;
    if (head.target().size() > kMaxTargetBytes) return kUriTooLong;
    if (std::distance(head.begin(), head.end()) >= static_cast<std::ptrdiff_t>(kMaxHeadLines))
        return kHeadersTooLarge;

    // Framing: one length, or chunks alone; anything else may be read otherwise by a proxy in front.
    const auto hosts = head.count(http::field::host);
    if (hosts > 1 || (hosts == 0 && head.version() == 11)) return kBadRequest;
    const auto lengths = head.count(http::field::content_length);
    const auto codings = head.count(http::field::transfer_encoding);
    if (lengths > 1 || (lengths == 1 && head[http::field::content_length].find(',') != std::string_view::npos))
        return kBadRequest;
    if (codings > 0 && lengths > 0) return kBadRequest;
    if (codings > 1 || (codings == 1 && !IsOneOf(head[http::field::transfer_encoding], "chunked")))
        return kNotImplemented;

    // The game's client never compresses its posts, and a small one may inflate without end.
    for (auto [encoding, end] = head.equal_range(http::field::content_encoding); encoding != end; ++encoding) {
        if (!IsOneOf(encoding->value(), "identity")) return kUnsupportedMediaType;
    }
    const auto type = head[http::field::content_type];
    if (type.size() >= 10 && IsOneOf(type.substr(0, 10), "multipart/")) return kUnsupportedMediaType;

    const auto target = head.target();
    if (!site_.Find(target.substr(0, std::min(target.find('?'), target.size())))) return kNotFound;
    if (head.method() != http::verb::post) return kMethodNotAllowed;
    return 0;
}

template <class Stream>
int HttpSession<Stream>::StatusOfTooLargeHead() const {
    // The parser takes the request line once it has come whole, or leaves it in the buffer until the
    // head has.
    if (!parser_->get().method_string().empty())
        return parser_->get().target().size() > kMaxTargetBytes ? kUriTooLong : kHeadersTooLarge;
    return Received().find("\r\n") < kMaxHeadBytes ? kHeadersTooLarge : kUriTooLong;
}

template <class Stream>
std::string_view HttpSession<Stream>::Received() const {
    return {static_cast<const char*>(received_.cdata().data()), received_.size()};
}

template <class Stream>
std::size_t HttpSession<Stream>::AnnouncedLinger() const {
    const auto& head = parser_->get();
    if (head.count(http::field::transfer_encoding) > 0) return kLingerBodyBytes + kLingerBytes;
    const auto announced = ParseInteger<std::size_t>(head[http::field::content_length]).value_or(0);
    return std::min(announced, kLingerBodyBytes) + kLingerBytes;
}

template <class Stream>
void HttpSession<Stream>::ReadBody() {
    if (parser_->is_done()) return Handle();
    // Each read may wait its time; a body that keeps coming holds no thread meanwhile.
    phase_ = Phase::Body;
    Arm(kReadTimeout);
    if (received_.capacity() < kBodyReadBytes) received_.reserve(kBodyReadBytes);
    http::async_read_some(stream_, received_, *parser_,
                          [self = this->shared_from_this()](error_code error, std::size_t) {
                              if (self->phase_ != Phase::Closed) self->OnBody(error);
                          });
}

template <class Stream>
void HttpSession<Stream>::OnBody(error_code error) {
    if (!error) return ReadBody();
    if (timedOut_) return Refuse(kRequestTimeout, kLingerBodyBytes);
    if (error == http::error::body_limit) return Refuse(kPayloadTooLarge, kLingerBodyBytes);
    if (IsDeparture(error)) return Close();
    Refuse(kBadRequest, kLingerBodyBytes);
}

template <class Stream>
void HttpSession<Stream>::Handle() {
    phase_ = Phase::Handling;
    Disarm();
    auto request = parser_->release();
    const auto target = request.target();
    const Endpoint* endpoint = site_.Find(target.substr(0, std::min(target.find('?'), target.size())));
    const bool keepAlive = request.keep_alive();
    site_.Work(*endpoint, [self = this->shared_from_this(), endpoint, keepAlive, request = std::move(request)] {
        int status = kOk;
        Reply reply = Answer(*endpoint, request, status);
        boost::asio::post(self->stream_.get_executor(),
                          [self, status, keepAlive, reply = std::move(reply)] {
                              self->Respond(status, reply, keepAlive);
                          });
    });
}

template <class Stream>
void HttpSession<Stream>::Respond(int status, const Reply& reply, bool keepAlive) {
    if (phase_ == Phase::Closed) return;
    const bool keep = keepAlive && !stopping_;
    response_ = Response(static_cast<http::status>(status), 11);
    response_.set(http::field::content_type, kReplyType);
    if (!reply.sessionToken.empty()) response_.set(kSessionHeader, reply.sessionToken);
    response_.body() = reply.text;
    response_.keep_alive(keep);
    response_.prepare_payload();
    phase_ = Phase::Writing;
    Arm(kWriteTimeout);
    http::async_write(stream_, response_, [self = this->shared_from_this(), keep](error_code error, std::size_t) {
        if (self->phase_ != Phase::Closed) self->OnWritten(error, keep);
    });
}

template <class Stream>
void HttpSession<Stream>::OnWritten(error_code error, bool keepAlive) {
    if (error) return Close();
    if (keepAlive) return AwaitRequest(false);
    Linger(kLingerBytes);
}

template <class Stream>
void HttpSession<Stream>::Refuse(int status, std::size_t lingerBytes) {
    response_ = Response(static_cast<http::status>(status), 11);
    response_.set(http::field::content_type, kReplyType);
    response_.body() = kRefused;
    response_.keep_alive(!kKeepAlive);
    response_.prepare_payload();
    phase_ = Phase::Writing;
    Arm(kWriteTimeout);
    http::async_write(stream_, response_,
                      [self = this->shared_from_this(), lingerBytes](error_code error, std::size_t) {
                          if (self->phase_ == Phase::Closed) return;
                          if (error) return self->Close();
                          self->Linger(lingerBytes);
                      });
}

template <class Stream>
void HttpSession<Stream>::Linger(std::size_t lingerBytes) {
    // No more is written; what still arrives is read and dropped, so that the client gets the reply
    // instead of a reset.
    error_code ignored;
    Socket().shutdown(PlainStream::shutdown_send, ignored);
    if (phase_ != Phase::Lingering) {
        phase_ = Phase::Lingering;
        Arm(kLingerTime);
        discarded_.resize(kSliceBytes);
    }
    Socket().async_read_some(boost::asio::buffer(discarded_.data(), std::min(discarded_.size(), lingerBytes)),
                             [self = this->shared_from_this(), lingerBytes](error_code error, std::size_t size) {
                                 if (self->phase_ == Phase::Closed) return;
                                 if (error || size >= lingerBytes) return self->Close();
                                 self->Linger(lingerBytes - size);
                             });
}

template <class Stream>
void HttpSession<Stream>::Close() {
    if (phase_ == Phase::Closed) return;
    phase_ = Phase::Closed;
    Disarm();
    error_code ignored;
    Socket().shutdown(PlainStream::shutdown_both, ignored);
    Socket().close(ignored);
}

template <class Stream>
void HttpSession<Stream>::Arm(std::chrono::steady_clock::duration wait) {
    timedOut_ = false;
    deadline_.expires_after(wait);
    deadline_.async_wait([self = this->shared_from_this(), count = ++deadlineCount_](error_code error) {
        if (!error && count == self->deadlineCount_ && self->phase_ != Phase::Closed) self->OnDeadline();
    });
}

template <class Stream>
void HttpSession<Stream>::Disarm() {
    ++deadlineCount_;
    deadline_.cancel();
}

template <class Stream>
void HttpSession<Stream>::OnDeadline() {
    if (phase_ == Phase::Head || phase_ == Phase::Body) {
        // The read under way ends, and its handler refuses the request.
        timedOut_ = true;
        error_code ignored;
        Socket().cancel(ignored);
    } else {
        Close();
    }
}

template class HttpSession<PlainStream>;
template class HttpSession<TlsStream>;

}  // namespace server
