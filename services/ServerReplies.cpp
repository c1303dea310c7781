/*
 * Turns each reply text into a typed value by splitting it at its separators and testing the
 * leading code before using the later fields. Field counts are checked or padded before a later
 * field is indexed, and nested JSON must parse before its text is kept. A text that does not fit
 * gives an empty optional or a default-constructed reply, so callers look at the result before
 * acting on it.
 */
#include "services/ServerReplies.h"

#include <algorithm>

#include "platform/io/Numbers.h"
#include "platform/io/Text.h"

using Parts = std::vector<std::string>;

VersionReply VersionReply::Parse(std::string_view text) {
    const Parts parts = text::Split(text, "_");
    return {.version = parts[0], .flag = parts.size() > 1 ? parts[1] : ""};
}

VersionReply::Verdict VersionReply::For(std::string_view clientVersion) const {
    // An equal version passes whatever the flag is. A missing flag reads as "" and gives
    // kUnexpected when the versions differ.
    if (flag == "0" || version == clientVersion) return Verdict::kPass;
    return flag == "1" ? Verdict::kUpdateNeeded : Verdict::kUnexpected;
}

bool IsPlausibleGuestName(std::string_view text) {
    // Shorter than any account name is a refusal such as "0".
    constexpr size_t kShortest = 5;
    constexpr size_t kLongest = 64;
    // The parameter is unsigned because, where char is signed, bytes above 0x7F would be negative
    // and count as blanks.
    const auto isBlank = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return text.size() >= kShortest && text.size() <= kLongest && std::ranges::none_of(text, isBlank) &&
           text.find_first_of("_|;,<>") == std::string_view::npos;
}

LoginReply LoginReply::Parse(std::string_view text) {
    // The account save may itself contain the separator.
    const Parts parts = text::Split(text, "|", 3);
    if (parts[0] == "1") return {.kind = Kind::kRefused};
    if (parts[0] != "2" || parts.size() < 3) return {};
    // The limit of 3 leaves everything after the second separator in parts[2], so "2|50|{...}"
    // gives 50 diamonds and the whole object.
    const std::optional<int> masonry = ParseNumber<int>(parts[1]);
    if (!masonry || !json::ParseObject(parts[2])) return {};
    return {.kind = Kind::kAccepted, .masonry = *masonry, .account = parts[2]};
}

std::optional<HeroIdReply> HeroIdReply::Parse(std::string_view text) {
    const Parts parts = text::Split(text, "|");
    if (parts.size() < 2 || !text::IsDigits(parts[1])) return std::nullopt;
    if (parts[0] == "1") return HeroIdReply{.user_id = parts[1]};
    // Code 2 needs exactly three fields, while code 1 ignores any after the id.
    if (parts[0] == "2" && parts.size() == 3) return HeroIdReply{.user_id = parts[1], .username = parts[2]};
    return std::nullopt;
}

bool RosterRow::IsPortraitKey(std::string_view key) {
    const Parts parts = text::Split(key, "_");
    return parts.size() == 2 && std::ranges::all_of(parts, text::IsDigits);
}

std::optional<RosterReply> RosterReply::Parse(std::string_view text) {
    const Parts parts = text::Split(text, ";");
    if (parts[0] != "2" || parts.size() < 2) return std::nullopt;
    RosterReply roster;
    for (const std::string& row : text::Split(parts[1], ",")) {
        const Parts cells = text::Split(row, "|");
        // A row with fewer than three cells is skipped without failing the others, so a roster can
        // come back with no rows.
        if (cells.size() < 3) continue;
        roster.rows.push_back({cells[0], cells[1], RosterRow::IsPortraitKey(cells[2]) ? cells[2] : ""});
    }
    return roster;
}

std::optional<HeroDownloadReply> HeroDownloadReply::Parse(std::string_view text) {
    // The hero save may itself contain the separator.
    const Parts parts = text::Split(text, "LoadUser", 2);
    if (parts[0] != "2" || parts.size() < 2 || !json::ParseObject(parts[1])) return std::nullopt;
    return HeroDownloadReply{parts[1]};
}

std::optional<DailyCounters> DailyCounters::Parse(std::string_view text) {
    std::vector<int> counts;
    for (const std::string& part : text::Split(text, "_")) {
        const std::optional<int> count = ParseNumber<int>(part);
        if (!count) return std::nullopt;
        counts.push_back(*count);
    }
    // The counts fill the fields by position, so their order in the reply must match the order of
    // declaration in DailyCounters. Six or eight counts are refused, as is one that is no int.
    if (counts.size() != 7) return std::nullopt;
    return DailyCounters{counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6]};
}

SignInReply SignInReply::Parse(std::string_view text) {
    Parts parts = text::Split(text, "|");
    if (parts[0] != "sweep") return {};
    // Padding to three fields makes the indexing below valid: "sweep|2" has no name and gets an
    // empty one.
    parts.resize(3);
    if (parts[1] == "1") return {.kind = Kind::kSignedIn, .username = parts[2]};
    if (parts[1] == "2") return {.kind = Kind::kSignedIn};
    return {.kind = parts[1] == "3" ? Kind::kAlreadySigned : Kind::kOtherResult};
}

RedeemReply RedeemReply::Parse(std::string_view text) {
    if (text == "is_no") return {.kind = Kind::kUnknownCode};
    if (text == "is_n2") return {.kind = Kind::kAlreadyRedeemed};
    if (text == "0") return {.kind = Kind::kRefused};
    Parts parts = text::Split(text, "_");
    // A text without the separator becomes a grant with empty type and value. "1_500" becomes type
    // "1", value "500" and an empty username.
    if (parts.size() < 2) return {};
    parts.resize(3);
    return {.type = parts[0], .value = parts[1], .username = parts[2]};
}
