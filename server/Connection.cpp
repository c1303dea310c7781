/*
 * Wraps one socket, plain or TLS, for a server that gathers input without blocking and then
 * handles the request through blocking-style reads and writes. ReadAvailable fills a buffer, which
 * `read` drains before it turns to the socket. ReadOnce and WriteOnce make single attempts and
 * report through `wait` which event to poll for, so the loops above them need not know whether TLS
 * is in use.
 */
#include "server/Connection.h"

#include <netdb.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace server {
namespace {

using namespace std::chrono_literals;

// The library's own time-outs for each read and write of a request in progress.
constexpr auto kReadTimeout = 5000ms;
constexpr auto kWriteTimeout = 5000ms;

// An interrupted call counts as blocked too: the caller polls and tries again.
bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// `name` is getpeername or getsockname, which share a signature. On failure `ip` and `port` keep
// what the caller put there.
void AddressOf(int (*name)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host;
    port = std::atoi(service);
}

}  // namespace

// Takes ownership of both handles; the destructor releases them. A null `tls` means a plain
// connection.
Connection::Connection(socket_t socket, SSL* tls) : socket_(socket), tls_(tls) {}

Connection::~Connection() {
    if (tls_) {
        // The TLS closing message travels over the socket, so this must come before close.
        SSL_shutdown(tls_);
        SSL_free(tls_);
        ERR_clear_error();
    }
    close(socket_);
}

// Makes one attempt, for at most 16 KiB or `most` bytes. A failure with no event to wait for is
// reported as Closed, like an orderly end.
Connection::Receipt Connection::ReadAvailable(std::size_t most) {
    char buffer[16 * 1024];
    short wait = 0;
    const ssize_t read = ReadOnce(buffer, std::min(most, sizeof buffer), wait);
    // A TLS read may be held up until the socket can be written; AwaitInput then has to poll for
    // that instead.
    wantsWrite_ = wait == POLLOUT;
    if (read > 0) {
        Received().append(buffer, read);
        return Receipt::Progress;
    }
    return read < 0 && wait != 0 ? Receipt::WouldBlock : Receipt::Closed;
}

std::string& Connection::Received() {
    // Drops what `read` has already handed out, so that the caller sees only unread bytes and
    // `consumed_` never passes the buffer's end.
    if (consumed_ > 0) {
        received_.erase(0, consumed_);
        consumed_ = 0;
    }
    return received_;
}

// Bytes already decrypted inside the TLS object are invisible to poll, so waiting on the socket
// alone could stall with data at hand.
bool Connection::HasPendingTls() const {
    return tls_ && SSL_pending(tls_) > 0;
}

bool Connection::AwaitInput(int timeoutMs) const {
    return HasPendingTls() || Await(wantsWrite_ ? POLLOUT : POLLIN, timeoutMs);
}

// One attempt without waiting; whatever does not fit is dropped.
void Connection::WriteNow(std::string_view bytes) {
    short wait = 0;
    WriteOnce(bytes.data(), bytes.size(), wait);
}

void Connection::ShutdownWrite() {
    if (tls_) {
        SSL_shutdown(tls_);
        ERR_clear_error();
    }
    // Closes only the sending side, so the peer's remaining bytes can still be received, as
    // Discard does.
    shutdown(socket_, SHUT_WR);
}

// Reads the raw socket even under TLS, as the bytes are thrown away undecrypted. The TLS stream
// cannot be read on after this.
Connection::Receipt Connection::Discard(std::size_t most, std::size_t& dropped) {
    char buffer[16 * 1024];
    const ssize_t read = recv(socket_, buffer, std::min(most, sizeof buffer), 0);
    if (read > 0) {
        dropped += read;
        return Receipt::Progress;
    }
    return read < 0 && WouldBlock() ? Receipt::WouldBlock : Receipt::Closed;
}

bool Connection::is_readable() const {
    return consumed_ < received_.size() || HasPendingTls() ||
           Await(POLLIN, static_cast<int>(kReadTimeout.count()));
}

bool Connection::is_writable() const {
    return Await(POLLOUT, static_cast<int>(kWriteTimeout.count()));
}

ssize_t Connection::read(char* ptr, size_t size) {
    // Returns buffered bytes alone, even when more were asked for: with 10 left and a `size` of
    // 100, the result is 10.
    if (consumed_ < received_.size()) {
        const std::size_t taken = std::min(size, received_.size() - consumed_);
        std::copy_n(received_.data() + consumed_, taken, ptr);
        consumed_ += taken;
        return static_cast<ssize_t>(taken);
    }
    for (;;) {
        short wait = 0;
        const ssize_t read = ReadOnce(ptr, size, wait);
        // A result of 0 is the peer's end of stream; a negative one with `wait` still 0 is a real
        // error.
        if (read >= 0 || wait == 0) return read;
        if (!Await(wait, static_cast<int>(kReadTimeout.count()))) return -1;
    }
}

// Sends everything or returns -1. If 600 of 1000 bytes go out, the next round offers the other
// 400. The time-out applies to each wait, not to the whole call.
ssize_t Connection::write(const char* ptr, size_t size) {
    for (std::size_t written = 0; written < size;) {
        short wait = 0;
        const ssize_t sent = WriteOnce(ptr + written, size - written, wait);
        if (sent > 0) {
            written += sent;
        } else if (wait == 0 || !Await(wait, static_cast<int>(kWriteTimeout.count()))) {
            return -1;
        }
    }
    return static_cast<ssize_t>(size);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(getpeername, socket_, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(getsockname, socket_, ip, port);
}

// The caller passes `wait` as 0; it is set only when trying again after that event makes sense.
ssize_t Connection::ReadOnce(char* data, std::size_t size, short& wait) {
    if (!tls_) {
        const ssize_t read = recv(socket_, data, size, 0);
        if (read < 0 && WouldBlock()) wait = POLLIN;
        return read;
    }
    // SSL_get_error reads the thread's queue of errors, which another connection may have left.
    ERR_clear_error();
    // SSL_read takes an int, so a larger size is cut down.
    const int read = SSL_read(tls_, data, static_cast<int>(std::min<std::size_t>(size, INT32_MAX)));
    if (read > 0) return read;
    switch (SSL_get_error(tls_, read)) {
        case SSL_ERROR_ZERO_RETURN: return 0;
        case SSL_ERROR_WANT_READ: wait = POLLIN; return -1;
        case SSL_ERROR_WANT_WRITE: wait = POLLOUT; return -1;
        default: return -1;
    }
}

ssize_t Connection::WriteOnce(const char* data, std::size_t size, short& wait) {
    if (!tls_) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which ends the process by default.
        const ssize_t sent = send(socket_, data, size, MSG_NOSIGNAL);
        if (sent < 0 && WouldBlock()) wait = POLLOUT;
        return sent;
    }
    ERR_clear_error();
    const int sent = SSL_write(tls_, data, static_cast<int>(std::min<std::size_t>(size, INT32_MAX)));
    if (sent > 0) return sent;
    switch (SSL_get_error(tls_, sent)) {
        case SSL_ERROR_WANT_READ: wait = POLLIN; return -1;
        case SSL_ERROR_WANT_WRITE: wait = POLLOUT; return -1;
        default: return -1;
    }
}

bool Connection::Await(short event, int timeoutMs) const {
    pollfd ready{.fd = socket_, .events = event};
    int result;
    // A signal restarts the wait with the full time-out.
    while ((result = poll(&ready, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    // An error or hang-up on the socket also counts as ready; the read or write that follows
    // reports it.
    return result > 0;
}

}  // namespace server
