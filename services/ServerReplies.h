#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"

// The game server's plain-text replies. Each Parse takes any text at all; one that does not have
// the shape gives nothing, or the kind kUnexpected.

struct VersionReply {
    enum class Verdict { kPass, kUpdateNeeded, kUnexpected };

    static VersionReply Parse(std::string_view text);
    Verdict For(std::string_view clientVersion) const;

    std::string version;
    // "0" lets every client in, "1" only the server's own version.
    std::string flag;
};

// Tells a guest name from an error page.
bool IsPlausibleGuestName(std::string_view text);

struct LoginReply {
    enum class Kind { kAccepted, kRefused, kUnexpected };

    static LoginReply Parse(std::string_view text);

    Kind kind = Kind::kUnexpected;
    int masonry = 0;
    // The text of a JSON object.
    std::string account;
};

struct HeroIdReply {
    static std::optional<HeroIdReply> Parse(std::string_view text);

    std::string user_id;
    // Not empty when the server put the hero into a new guest account.
    std::string username;
};

struct RosterRow {
    // The key becomes part of a resource path, so only digits, "_" and digits will do.
    static bool IsPortraitKey(std::string_view key);

    std::string user_id;
    std::string level;
    // Empty when the server's was unusable.
    std::string portrait;

    bool operator==(const RosterRow&) const = default;
};

struct RosterReply {
    static std::optional<RosterReply> Parse(std::string_view text);

    std::vector<RosterRow> rows;
};

struct HeroDownloadReply {
    static std::optional<HeroDownloadReply> Parse(std::string_view text);

    // The text of a JSON object.
    std::string hero;
};

// Today's uses. Until the server has said otherwise, each counts as used up.
struct DailyCounters {
    static constexpr int kUsedUp = 100;

    static std::optional<DailyCounters> Parse(std::string_view text);

    int ad_masonry = kUsedUp;
    int ad_money = kUsedUp;
    int ad_skill = kUsedUp;
    int ad_mystic = kUsedUp;
    int dungeons = kUsedUp;
    int mystic = kUsedUp;
    int trial = kUsedUp;

    bool operator==(const DailyCounters&) const = default;
};

struct SignInReply {
    enum class Kind { kSignedIn, kAlreadySigned, kOtherResult, kUnexpected };

    static SignInReply Parse(std::string_view text);

    Kind kind = Kind::kUnexpected;
    // Not empty when the server renamed the account.
    std::string username;
};

struct RedeemReply {
    // kRefused: the server does not accept this device's account.
    enum class Kind { kGrant, kUnknownCode, kAlreadyRedeemed, kRefused };

    static RedeemReply Parse(std::string_view text);

    Kind kind = Kind::kGrant;
    // Both empty for a grant of nothing.
    std::string type;
    std::string value;
    // Not empty when the server renamed the account.
    std::string username;
};
