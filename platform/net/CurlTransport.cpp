/*
 * Runs form posts on one curl multi handle that moves only when Poll or Finish is called. Send
 * encodes the form and adds a Transfer to the list; Poll advances curl, turns completed transfers
 * into replies, then runs their callbacks and erases them. A refused address takes the same route
 * with a reply that has already failed, so its callback also waits for Poll.
 */
#include "platform/net/CurlTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace {

// Several times the largest save; a server that sends more is broken.
constexpr size_t kMaxReplyBytes = 8 << 20;

// Gives an empty string when the URL can't be parsed or lacks the part.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), part, &text, 0);
    }
    const std::string result = text ? text : "";
    curl_free(text);
    return result;
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

// Names and values are escaped so that separators inside them stay data: the fields a = 1&2 and b
// = 3 become a=1%262&b=3.
std::string Encode(const HttpForm& form) {
    std::string body;
    const auto append = [&body](const std::string& text, char separator) {
        char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
        body.append(escaped ? escaped : "").push_back(separator);
        curl_free(escaped);
    };
    for (const auto& [name, value] : form) {
        append(name, '=');
        append(value, '&');
    }
    if (!body.empty()) body.pop_back();
    return body;
}

size_t AppendBody(char* data, size_t, size_t size, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    // Taking fewer bytes than offered makes curl abort the transfer, so Poll reports an oversized
    // reply as failed.
    if (text.size() + size > kMaxReplyBytes) return 0;
    text.append(data, size);
    return size;
}

HttpHeaders ReplyHeaders(CURL* easy) {
    HttpHeaders headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        std::string name = header->name;
        // HTTP header names ignore case but the map doesn't. When a name repeats, the last value
        // wins.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        headers[name] = header->value;
    }
    return headers;
}

}  // namespace

// One post from Send until its callback has run. curl keeps pointers to body and reply.text, so a
// Transfer must not move while in flight; std::list keeps its address stable.
struct CurlTransport::Transfer {
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    HttpReply reply;
    Callback done;
    bool finished = false;
};

// Trailing slashes go because Send appends the path as it stands, so a path must bring its own
// leading slash.
CurlTransport::CurlTransport(std::string serverUrl, std::chrono::milliseconds timeout)
    : serverUrl_(std::move(serverUrl)), timeout_(timeout) {
    while (serverUrl_.ends_with('/')) serverUrl_.pop_back();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

// Easy handles must leave the multi handle before they are freed, and curl's global state goes
// last. Posts still in the list end without a callback.
CurlTransport::~CurlTransport() {
    for (Transfer& transfer : transfers_) {
        if (transfer.easy) curl_multi_remove_handle(multi_, transfer.easy);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// A URL that can't be parsed has an empty scheme and is refused.
bool CurlTransport::IsAllowed(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

void CurlTransport::Send(HttpPost post, Callback done) {
    Transfer& transfer = transfers_.emplace_back();
    transfer.done = std::move(done);
    const std::string url = serverUrl_ + post.path;
    if (!IsAllowed(url)) {
        transfer.reply = {.failed = true,
                          .text = "the server address must be HTTPS unless it is this machine"};
        transfer.finished = true;
        return;
    }

    transfer.body = Encode(post.form);
    // Without this curl would spend a round trip asking leave to send a large save.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : post.headers) {
        // A line break would let the value start another header, so this header is left out and
        // the others still go.
        if (value.find_first_of("\r\n") != std::string::npos) continue;
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }

    CURL* easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // curl doesn't copy these bytes. It measures them with strlen, which fits because escaping
    // leaves no zero byte in the body.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.reply.text);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy from the environment would carry the plain text off this machine.
    if (IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_multi_add_handle(multi_, easy);
}

void CurlTransport::Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The search finds a match, since a transfer leaves the list only after its handle has
        // left multi_.
        Transfer& transfer = *std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        // An HTTP error status still counts as CURLE_OK here; other results mean that the transfer
        // itself broke, and any partial text is replaced by the reason.
        if (message->data.result == CURLE_OK) {
            transfer.reply.headers = ReplyHeaders(transfer.easy);
        } else {
            transfer.reply = {.failed = true, .text = curl_easy_strerror(message->data.result)};
        }
        transfer.finished = true;
        // Comes after the last use of message, which the removal invalidates.
        curl_multi_remove_handle(multi_, transfer.easy);
    }
    for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
        // The callback may call Send, as adding to a std::list leaves this iterator valid.
        if (transfer->finished) transfer->done(std::move(transfer->reply));
        transfer = transfer->finished ? transfers_.erase(transfer) : std::next(transfer);
    }
}

void CurlTransport::Finish(std::chrono::milliseconds limit) {
    if (transfers_.empty()) return;
    constexpr int kNapMs = 50;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Polls at least once, even with a limit of zero. Posts unfinished at the deadline stay in the
    // list for a later Poll.
    for (Poll(); !transfers_.empty() && std::chrono::steady_clock::now() < deadline; Poll()) {
        curl_multi_poll(multi_, nullptr, 0, kNapMs, nullptr);
    }
}
