#include <gmock/gmock.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "tests/server/RawClient.h"
#include "tests/support/LocalServer.h"

// Requests whose line or framing a proxy in front of the server could read otherwise than the server:
// each gets one refusal and its connection closed, so that nothing after its head is taken for a request.
namespace server {
namespace {

using testing::StartsWith;

constexpr char kLine[] = "POST /api/kx/getversion HTTP/1.1\r\n";
// What a smuggler would hide behind a head: a request of its own, which must never be answered.
constexpr char kHidden[] = "POST /api/approve/kxgetvemo HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n";

std::string Head(const std::string& headers) {
    return kLine + std::string("Host: x\r\n") + headers + "\r\n";
}

int Replies(const std::string& text) {
    int replies = 0;
    for (std::size_t at = text.find("HTTP/1."); at != text.npos; at = text.find("HTTP/1.", at + 1)) ++replies;
    return replies;
}

TEST(FramingTest, AnUnreadableOrAmbiguousRequestGetsOneRefusalAndItsConnectionCloses) {
    const LocalServer server;
    const struct {
        const char* name;
        std::string bytes;
        const char* status;
    } cases[] = {
        {"unknown method", "FOO / HTTP/1.1\r\nHost: x\r\n\r\n", "501"},
        {"version 2", "POST /api/kx/getversion HTTP/2.0\r\nHost: x\r\n\r\n", "505"},
        {"version 0.9", "POST /api/kx/getversion HTTP/0.9\r\nHost: x\r\n\r\n", "505"},
        {"no version", "POST /api/kx/getversion\r\nHost: x\r\n\r\n", "400"},
        {"garbage line", "\x01\x02 nonsense\r\nHost: x\r\n\r\n", "400"},
        {"bare line feeds", "POST /api/kx/getversion HTTP/1.1\nHost: x\n\n", "400"},
        {"space before a colon", Head("Content-Length : 0\r\n"), "400"},
        {"no host", std::string(kLine) + "\r\n", "400"},
        {"two hosts", Head("Host: y\r\n"), "400"},
        {"length not a number", Head("Content-Length: abc\r\n"), "400"},
        {"length in exponent form", Head("Content-Length: 1e9\r\n") + "username=", "400"},
        {"negative length", Head("Content-Length: -1\r\n") + "username=", "400"},
        {"two different lengths", Head("Content-Length: 4\r\nContent-Length: 40\r\n") + "a=bc", "400"},
        {"two equal lengths", Head("Content-Length: 4\r\nContent-Length: 4\r\n") + "a=bc", "400"},
        {"a list of lengths", Head("Content-Length: 4, 4\r\n") + "a=bc", "400"},
        {"length and chunks", Head("Content-Length: 3\r\nTransfer-Encoding: chunked\r\n") + "0\r\n\r\n", "400"},
        {"chunks and length", Head("Transfer-Encoding: chunked\r\nContent-Length: 3\r\n") + "0\r\n\r\n", "400"},
        {"other coding and length", Head("Transfer-Encoding: gzip\r\nContent-Length: 3\r\n") + "a=b", "400"},
        {"identity coding", Head("Transfer-Encoding: identity\r\n") + "a=b", "501"},
        {"coding under chunks", Head("Transfer-Encoding: gzip, chunked\r\n") + "0\r\n\r\n", "501"},
        {"chunks twice", Head("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n") + "0\r\n\r\n",
         "400"},
        {"bad chunk size", Head("Transfer-Encoding: chunked\r\n") + "zz\r\nab\r\n0\r\n\r\n", "400"},
        {"target too long", "POST /" + std::string(8 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "414"},
        {"request line past the head's size",
         "POST /" + std::string(16 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "414"},
        {"unknown path", "POST /api/nothing HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"wrong method", "GET /api/kx/getversion HTTP/1.1\r\nHost: x\r\n\r\n", "405"},
    };
    for (const auto& [name, bytes, status] : cases) {
        SCOPED_TRACE(name);
        RawClient client(server.Url());
        ASSERT_TRUE(client.Send(bytes + kHidden));
        const auto received = client.ReadToClose();
        ASSERT_TRUE(received) << "the connection stays open";
        EXPECT_THAT(*received, StartsWith("HTTP/1.1 " + std::string(status) + ' '));
        EXPECT_EQ(Replies(*received), 1) << *received;
    }
}

TEST(FramingTest, TheLimitsOfAHeadAreExact) {
    const LocalServer server;
    const auto padded = [](std::size_t bytes) {
        const std::string start = Head("X-Pad: ");
        return start.substr(0, start.size() - 2) + std::string(bytes - start.size() - 2, 'x') + "\r\n\r\n";
    };
    const auto lines = [](int count) {
        std::string headers;
        for (int i = 2; i < count; ++i) headers += "X-Line: " + std::to_string(i) + "\r\n";
        return Head(headers);  // with the request line and Host
    };
    const struct {
        std::string head;
        const char* status;
    } cases[] = {
        {padded(16 * 1024), "200"},
        {padded(16 * 1024 + 1), "431"},
        {lines(100), "200"},
        {lines(101), "431"},
        {"POST /api/kx/getversion?" + std::string(8 * 1024 - 19, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "200"},
        {"POST /api/kx/getversion?" + std::string(8 * 1024 - 18, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "414"},
    };
    for (const auto& [head, status] : cases) {
        SCOPED_TRACE(head.size());
        RawClient client(server.Url());
        ASSERT_TRUE(client.Send(head));
        EXPECT_THAT(client.Read(), StartsWith("HTTP/1.1 " + std::string(status) + ' '));
    }
}

// A refused request used to leave a worker answering its unread lines for ever.
TEST(FramingTest, RefusedClientsThatLeaveAtOnceHoldNothing) {
    const LocalServer server;
    for (int i = 0; i < 200; ++i) {
        RawClient client(server.Url());
        client.Send(i % 2 == 0 ? "FOO / HTTP/1.1\r\nHost: x\r\n\r\n"
                               : Head("Content-Length: 1e9\r\n") + std::string(10000, 'x'));
    }
    RawClient client(server.Url());
    client.Send(Head(""));
    EXPECT_THAT(client.Read(), testing::EndsWith("1.01_0"));
}

TEST(FramingTest, AnExpectingClientIsToldToGoOn) {
    const LocalServer server;
    RawClient client(server.Url());
    ASSERT_TRUE(client.Send(Head("Expect: 100-continue\r\nContent-Length: 3\r\n")));
    EXPECT_EQ(client.Read(std::chrono::seconds(1)), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(client.Send("a=b"));
    EXPECT_THAT(client.Read(), testing::EndsWith("1.01_0"));
}

TEST(FramingTest, KeepAliveRequestsAndPipelinedOnesAreAnsweredInTurn) {
    const LocalServer server;
    RawClient client(server.Url());
    const std::string chunked = Head("Transfer-Encoding: chunked\r\n") + "3\r\na=b\r\n0\r\n\r\n";
    const std::string http10 = "POST /api/kx/getversion HTTP/1.0\r\n\r\n";
    ASSERT_TRUE(client.Send(Head("") + chunked + Head("Content-Length: 3\r\n") + "a=b" + http10));
    const auto received = client.ReadToClose();
    ASSERT_TRUE(received);
    EXPECT_EQ(Replies(*received), 4) << *received;
}

}  // namespace
}  // namespace server
