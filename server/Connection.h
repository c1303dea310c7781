#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// One client's socket, plain or TLS, and the bytes read from it ahead of the library. The socket does
// not block: the reception reads from it without waiting, and a worker's reads wait up to a time-out.
class Connection final : public httplib::Stream {
public:
    enum class Receipt { Progress, WouldBlock, Closed };

    // Takes over the socket and the TLS session, if there is one.
    Connection(socket_t socket, SSL* tls);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Reads up to `most` bytes that have arrived onto Received(), without waiting.
    Receipt ReadAvailable(std::size_t most);
    // Bytes read from the socket and not yet read by the library.
    std::string& Received();
    // Whether the socket must be writable before TLS can go on, and whether TLS holds bytes read already.
    bool WantsWrite() const { return wantsWrite_; }
    bool HasPendingTls() const;
    // Waits up to the time for the socket to be ready for what ReadAvailable needs next.
    bool AwaitInput(int timeoutMs) const;

    // The end of a refused request: a reply written as far as it goes without waiting, no more writes,
    // and what still arrives read and dropped, so that the client gets the reply instead of a reset.
    void WriteNow(std::string_view bytes);
    void ShutdownWrite();
    Receipt Discard(std::size_t most, std::size_t& dropped);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    // One read or write without waiting: the bytes done, 0 at the end of the stream, or -1 with
    // `wait` set to the poll event to wait for (0 for a failure).
    ssize_t ReadOnce(char* data, std::size_t size, short& wait);
    ssize_t WriteOnce(const char* data, std::size_t size, short& wait);
    bool Await(short event, int timeoutMs) const;

    socket_t socket_;
    SSL* tls_;
    bool wantsWrite_ = false;
    std::string received_;
    std::size_t consumed_ = 0;
};

}  // namespace server
