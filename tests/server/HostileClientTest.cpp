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
#include <thread>
#include <vector>

#include "server/HttpServer.h"
#include "tests/server/RawClient.h"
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

// A game connects at the start of a long frame and sends at its end; between requests a
// connection is let go sooner.
TEST(HostileClientTest, ANewConnectionWaitsLongerForItsFirstRequestThanForItsNext) {
    const LocalServer server;
    constexpr auto kPastIdle = HttpServer::kIdleTimeout + 500ms;
    static_assert(kPastIdle < HttpServer::kFirstRequestTimeout);
    const std::string request = std::string(kVersionHead) + "\r\n";
    RawClient client(server.Url());
    std::this_thread::sleep_for(kPastIdle);
    ASSERT_TRUE(client.Send(request));
    EXPECT_THAT(client.Read(), EndsWith("1.01_0"));

    std::this_thread::sleep_for(kPastIdle);
    EXPECT_TRUE(client.IsClosed());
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
