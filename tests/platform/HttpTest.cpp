/*
 * Checks which addresses the transport agrees to talk to, and what counts as a failed request.
 * Post() makes a blocking call out of the polled transport, and the tests aim it at a local server
 * or at a bare socket that can refuse or ignore a connection.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/CurlTransport.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace std::chrono_literals;

HttpReply Post(const std::string& server, const std::string& path, std::chrono::milliseconds timeout = 30s) {
    CurlTransport transport(server, timeout);
    std::optional<HttpReply> reply;
    transport.Send({.path = path}, [&](HttpReply result) { reply = std::move(result); });
    EXPECT_FALSE(reply) << "replies only come from a poll";
    // Longer than the default timeout of 30 s, so a silent server ends as a failed reply and not
    // as an empty optional, on which value() would throw.
    transport.Finish(60s);
    return reply.value();
}

TEST(Curl, PlainHttpIsOnlySpokenToThisMachine) {
    for (const char* url : {"https://example.org", "http://127.0.0.1:1", "http://127.9.9.9",
                            "http://localhost:80", "http://[::1]:8"}) {
        EXPECT_TRUE(CurlTransport::IsAllowed(url)) << url;
    }
    // The second and third hide the loopback address in a longer host name and in the user part
    // before the @.
    for (const char* url :
         {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
          "http://10.0.0.1", "ftp://127.0.0.1", "file:///etc/passwd", "127.0.0.1", ""}) {
        EXPECT_FALSE(CurlTransport::IsAllowed(url)) << url;
    }
    EXPECT_THAT(Post("http://example.invalid", "/").text, testing::HasSubstr("HTTPS"));
}

TEST(Curl, AnErrorPageIsAReplyButSilenceIsAFailure) {
    const LocalServer server;
    EXPECT_FALSE(Post(server.Url() + "/", "/no/such/page").failed);

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one and getsockname() tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    EXPECT_TRUE(Post(url, "/").failed) << "connection refused";
    // From here the system completes connections by itself, but nobody accepts or answers them, so
    // the timeout has to end the request.
    listen(listener, 1);
    EXPECT_TRUE(Post(url, "/", 100ms).failed) << "never answered";
    close(listener);
}

}  // namespace
