/*
 * Finds the end of a request's head in a growing buffer and notes the headers that describe its
 * body. Scan keeps its position and line count between calls, so no byte is examined twice, and
 * passes header lines to ReadHeader as they end. Once the state is no longer Incomplete it stays
 * as it is, and Text can then rebuild the head from the same bytes.
 */
#include "server/RequestHead.h"

#include <algorithm>
#include <cctype>

#include "server/Fields.h"

namespace server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

RequestHead::State RequestHead::Scan(std::string_view received) {
    for (; state_ == State::Incomplete && scanned_ < received.size(); ++scanned_) {
        if (scanned_ + 1 > kMaxBytes) {
            state_ = State::TooLarge;
            break;
        }
        if (received[scanned_] != '\n') continue;
        const std::string_view line = received.substr(lineStart_, scanned_ + 1 - lineStart_);
        lineStart_ = scanned_ + 1;
        // Like the library, take only a bare CRLF after the request line as the end.
        if (lines_ > 0 && line == kLineEnd) {
            // The loop still advances scanned_ once more, so it ends as the head's size: 18 for
            // "GET / HTTP/1.1" and two line ends.
            state_ = State::Complete;
        } else if (++lines_ > kMaxLines) {
            // The request line counts and the final blank line does not, so 99 header lines pass
            // and the hundredth is too many.
            state_ = State::TooLarge;
        } else if (lines_ > 1) {
            ReadHeader(line);
        }
    }
    return state_;
}

void RequestHead::ReadHeader(std::string_view line) {
    // Names as the library reads them: everything before the colon, nothing trimmed.
    const std::size_t colon = line.find(':');
    if (colon == line.npos) return;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) {
        if (hasLength_) return;  // the library reads the first
        hasLength_ = true;
        contentLength_ = ParseInteger<std::size_t>(value);
    } else if (SameName(name, "Transfer-Encoding")) {
        hasTransferEncoding_ = true;
    } else if (SameName(name, "Content-Encoding")) {
        compressed_ = compressed_ || !SameName(value, "identity");
    }
}

std::string RequestHead::Text(std::string_view received) const {
    std::string text(received.substr(0, scanned_));
    // Goes in before the final blank line: an 18-byte head gets the 19 new bytes at offset 16.
    if (!HasBodyFraming()) text.insert(text.size() - kLineEnd.size(), "Content-Length: 0\r\n");
    return text;
}

}  // namespace server
