#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The request line and headers of one request, read as they arrive and held to sizes that no real
// client comes near: the game's own requests take about 300 bytes in 6 lines.
class RequestHead {
public:
    static constexpr std::size_t kMaxBytes = 16 * 1024;
    static constexpr int kMaxLines = 100;

    enum class State { Incomplete, Complete, TooLarge };

    // Looks at the received bytes, which start with the head and grow between calls.
    State Scan(std::string_view received);

    // Once complete: the head's length in the received bytes, and what its headers say.
    std::size_t Size() const { return scanned_; }
    std::optional<std::size_t> ContentLength() const { return contentLength_; }
    bool HasBodyFraming() const { return hasLength_ || hasTransferEncoding_; }
    bool IsCompressed() const { return compressed_; }

    // The head for the library to read. HTTP gives a request without a length or chunks an empty body,
    // where the library would read to the end of the connection.
    std::string Text(std::string_view received) const;

private:
    void ReadHeader(std::string_view line);

    State state_ = State::Incomplete;
    std::size_t scanned_ = 0;
    std::size_t lineStart_ = 0;
    int lines_ = 0;
    bool hasLength_ = false;
    bool hasTransferEncoding_ = false;
    bool compressed_ = false;
    std::optional<std::size_t> contentLength_;
};

}  // namespace server
