#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

// A client that sends whatever bytes it is given, on a loopback connection to the server.
class RawClient {
public:
    // A small send buffer keeps what the client has sent close to what the server has read.
    explicit RawClient(const std::string& url, int sendBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (sendBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "cannot connect to " << url;
        }
    }
    ~RawClient() { close(socket_); }
    RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

    bool Send(std::string_view bytes) {
        return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Whether a reply has begun to arrive, waiting up to `limit`.
    bool HasReply(std::chrono::milliseconds limit) {
        pollfd ready{.fd = socket_, .events = POLLIN};
        return poll(&ready, 1, static_cast<int>(limit.count())) > 0;
    }

    // What arrives until the server closes the connection, or a reply with a length has come whole,
    // or `limit` has passed.
    std::string Read(std::chrono::milliseconds limit = std::chrono::seconds(2)) {
        std::string text;
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + limit;
        while (!IsWholeReply(text) && Clock::now() < end) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            if (!HasReply(left)) break;
            char buffer[4096];
            const ssize_t read = recv(socket_, buffer, sizeof buffer, 0);
            if (read <= 0) break;
            text.append(buffer, read);
        }
        return text;
    }

    // Everything that arrives until the server closes the connection, or nullopt if it has not
    // closed it within `limit`.
    std::optional<std::string> ReadToClose(std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        std::string text;
        using Clock = std::chrono::steady_clock;
        for (const auto end = Clock::now() + limit; Clock::now() < end;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            if (!HasReply(left)) break;
            char buffer[4096];
            const ssize_t read = recv(socket_, buffer, sizeof buffer, 0);
            if (read <= 0) return text;
            text.append(buffer, read);
        }
        return std::nullopt;
    }

    // Whether the server has closed the connection, reading and dropping what comes first.
    bool IsClosed(std::chrono::milliseconds limit = std::chrono::seconds(2)) {
        char buffer[4096];
        while (HasReply(limit)) {
            if (recv(socket_, buffer, sizeof buffer, 0) <= 0) return true;
        }
        return false;
    }

    int Socket() const { return socket_; }

private:
    static bool IsWholeReply(const std::string& text) {
        const std::size_t end = text.find("\r\n\r\n");
        const std::size_t length = text.find("Content-Length: ");
        if (end == text.npos || length == text.npos || length > end) return false;
        return text.size() >= end + 4 + std::stoul(text.substr(length + 16));
    }

    int socket_;
};

}  // namespace server
