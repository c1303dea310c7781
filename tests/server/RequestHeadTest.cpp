#include "server/RequestHead.h"

#include <gmock/gmock.h>

#include <string>

namespace server {
namespace {

using State = RequestHead::State;

constexpr char kRequestLine[] = "POST /api/kx/getversion HTTP/1.1\r\n";

std::string HeadOfLines(int lines) {
    std::string head = kRequestLine;
    for (int i = 1; i < lines; ++i) head += "X-Line: " + std::to_string(i) + "\r\n";
    return head + "\r\n";
}

std::string HeadOfBytes(std::size_t bytes) {
    const std::string start = std::string(kRequestLine) + "X-Pad: ";
    return start + std::string(bytes - start.size() - 4, 'x') + "\r\n\r\n";
}

TEST(RequestHeadTest, ItsLinesAndBytesAreCappedExactly) {
    const std::pair<std::string, State> cases[] = {
        {HeadOfLines(RequestHead::kMaxLines), State::Complete},
        {HeadOfLines(RequestHead::kMaxLines + 1), State::TooLarge},
        {HeadOfBytes(RequestHead::kMaxBytes), State::Complete},
        {HeadOfBytes(RequestHead::kMaxBytes + 1), State::TooLarge},
        {std::string(kRequestLine) + "Host: a\n\n", State::Incomplete},  // lines end in CRLF
        {std::string(kRequestLine) + "Host: a\r\n\r", State::Incomplete},
        {"\r\n\r\n", State::Complete},  // for the library to refuse
    };
    for (const auto& [head, state] : cases) {
        RequestHead whole;
        EXPECT_EQ(whole.Scan(head), state) << head.size();
        // Arriving a byte at a time makes no difference.
        RequestHead piecemeal;
        State last = State::Incomplete;
        for (std::size_t size = 1; size <= head.size() && last == State::Incomplete; ++size)
            last = piecemeal.Scan(std::string_view(head).substr(0, size));
        EXPECT_EQ(last, state) << head.size();
    }
}

TEST(RequestHeadTest, ItEndsAtTheBlankLineAndGivesAnUnframedBodyNoLength) {
    const struct {
        std::string headers;
        std::string text;  // of the head for the library
        bool compressed;
        std::optional<std::size_t> length;
    } cases[] = {
        {"Host: a\r\n", "Host: a\r\nContent-Length: 0\r\n", false, std::nullopt},
        {"content-length: 4\r\n", "content-length: 4\r\n", false, 4},
        {"Content-Length: 4\r\nContent-Length: 9\r\n", "Content-Length: 4\r\nContent-Length: 9\r\n", false,
         4},
        {"Content-Length : 4\r\n", "Content-Length : 4\r\nContent-Length: 0\r\n", false, std::nullopt},
        {"Transfer-Encoding: chunked\r\n", "Transfer-Encoding: chunked\r\n", false, std::nullopt},
        {"Content-Encoding: GZIP\r\nContent-Length: 4\r\n", "Content-Encoding: GZIP\r\nContent-Length: 4\r\n",
         true, 4},
        {"Content-Encoding: identity\r\nContent-Length: 4\r\n",
         "Content-Encoding: identity\r\nContent-Length: 4\r\n", false, 4},
    };
    for (const auto& [headers, text, compressed, length] : cases) {
        const std::string head = kRequestLine + headers + "\r\n";
        RequestHead scanned;
        ASSERT_EQ(scanned.Scan(head + "body"), State::Complete) << headers;
        EXPECT_EQ(scanned.Size(), head.size());
        EXPECT_EQ(scanned.Text(head + "body"), kRequestLine + text + "\r\n");
        EXPECT_EQ(scanned.IsCompressed(), compressed) << headers;
        EXPECT_EQ(scanned.ContentLength(), length) << headers;
    }
}

}  // namespace
}  // namespace server
