#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/LocalServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kVersionHead[] = "POST /api/kx/getversion HTTP/1.1\r\nHost: 127.0.0.1\r\n";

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
    std::string Read(std::chrono::milliseconds limit = 2s) {
        std::string text;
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

    // Whether the server has closed the connection, reading and dropping what comes first.
    bool IsClosed(std::chrono::milliseconds limit = 2s) {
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

std::chrono::nanoseconds CpuTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// About 1 MiB of gzip that inflates to 1 GiB of zeros: one deflate block for 1 MiB, repeated. Its
// checksum is wrong, which an inflater notices only at the end.
std::string GzipBomb() {
    const std::string zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::string header(64, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(header.data());
    stream.avail_out = header.size();
    deflate(&stream, Z_NO_FLUSH);  // only the gzip header, before any data
    header.resize(header.size() - stream.avail_out);
    std::string block(64 * 1024, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = zeros.size();
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    deflate(&stream, Z_FULL_FLUSH);  // a block that refers to nothing before it
    block.resize(block.size() - stream.avail_out);
    deflateEnd(&stream);

    std::string bomb = header;
    while (bomb.size() + block.size() <= (1 << 20)) bomb += block;
    return bomb + std::string("\x03\x00", 2) + std::string(8, '\0');  // the last block, and the trailer
}

TEST(HostileClientTest, SlowHeadsHoldNoWorker) {
    const LocalServer server;
    std::vector<RawClient> slow;
    for (int i = 0; i < 200; ++i) {
        slow.emplace_back(server.Url());
        slow.back().Send("POST /api/kx/getversion HTTP/1.1\r\n");
    }
    for (int round = 0; round < 3; ++round) {
        for (RawClient& client : slow) client.Send("X");
        const auto start = Clock::now();
        const auto reply = httplib::Client(server.Url()).Post("/api/kx/getversion");
        const auto took = Clock::now() - start;
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "1.01_0");
        EXPECT_LT(took, 100ms);
    }
}

TEST(HostileClientTest, AHeadThatTakesTooLongIsCut) {
    const LocalServer server({.headTimeout = 300ms});
    RawClient slow(server.Url());
    const auto start = Clock::now();
    slow.Send("POST /api/kx/getversion HTTP/1.1\r\n");
    // A byte now and then resets no clock.
    while (!slow.HasReply(50ms) && Clock::now() - start < 2s) slow.Send("X");
    const auto took = Clock::now() - start;
    EXPECT_THAT(slow.Read(), StartsWith("HTTP/1.1 408 "));
    EXPECT_TRUE(slow.IsClosed());
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 1s);

    RawClient prompt(server.Url());
    prompt.Send(std::string(kVersionHead) + "\r\n");
    EXPECT_THAT(prompt.Read(), EndsWith("1.01_0"));
}

TEST(HostileClientTest, AHeaderFloodIsCutEarly) {
    const LocalServer server;
    const std::pair<std::string, std::string> floods[] = {
        {"many lines", "X-Flood: 1\r\n"},
        {"one long line", std::string(1024, 'x')},
    };
    for (const auto& [name, repeated] : floods) {
        SCOPED_TRACE(name);
        RawClient client(server.Url(), 16 * 1024);
        std::size_t sent = 0;
        bool sending = client.Send(kVersionHead);
        // Sends until the reply begins, as a client would that reads while it writes.
        while (sending && sent < (1 << 20) && !client.HasReply(0ms)) {
            sending = client.Send(repeated);
            sent += repeated.size();
        }
        EXPECT_LT(sent, 1u << 20);
        EXPECT_THAT(client.Read(), StartsWith("HTTP/1.1 431 "));
        EXPECT_TRUE(client.IsClosed());
    }
}

TEST(HostileClientTest, ACompressedBodyIsRefusedUninflated) {
    const LocalServer server;
    const std::string bomb = GzipBomb();
    for (const char* encoding : {"gzip", "deflate, gzip", "br"}) {
        SCOPED_TRACE(encoding);
        const auto cpuBefore = CpuTime();
        const auto reply = httplib::Client(server.Url())
                               .Post("/api/kx/getversion", {{"Content-Encoding", encoding}}, bomb,
                                     "application/x-www-form-urlencoded");
        const auto cpu = CpuTime() - cpuBefore;
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 415);
        EXPECT_EQ(reply->body, "0");
        EXPECT_LT(cpu, 50ms);
    }
    const auto plain = httplib::Client(server.Url())
                           .Post("/api/kx/getversion", {{"Content-Encoding", "identity"}}, "",
                                 "application/x-www-form-urlencoded");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->body, "1.01_0");
}

TEST(HostileClientTest, APostWithoutABodyIsAnEmptyForm) {
    const LocalServer server;
    RawClient client(server.Url());
    // What `curl -X POST URL` sends, twice on one connection.
    const std::string curl = std::string(kVersionHead) + "User-Agent: curl/7.88.1\r\nAccept: */*\r\n\r\n";
    for (int i = 0; i < 2; ++i) {
        const auto start = Clock::now();
        ASSERT_TRUE(client.Send(curl));
        const std::string reply = client.Read();
        EXPECT_THAT(reply, StartsWith("HTTP/1.1 200 OK\r\n"));
        EXPECT_THAT(reply, EndsWith("\r\n\r\n1.01_0"));
        EXPECT_LT(Clock::now() - start, 1s);
    }
}

TEST(HostileClientTest, AnAnnouncedBodyOverTheCapIsRefusedUnread) {
    const LocalServer server;
    RawClient client(server.Url());
    client.Send(std::string(kVersionHead) + "Content-Length: 1000000000000\r\n\r\nusername=");
    EXPECT_THAT(client.Read(), AllOf(StartsWith("HTTP/1.1 413 "), HasSubstr("Connection: close\r\n")));
    EXPECT_TRUE(client.IsClosed());
}

}  // namespace
}  // namespace server
