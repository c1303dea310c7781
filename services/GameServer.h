#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Http.h"
#include "services/ServerReplies.h"

// The fields that describe the hero on this device.
struct HeroUploadFields {
    // Nothing when the device has no readable hero.
    static std::optional<HeroUploadFields> FromSave();

    std::string save;
    std::string work;
    std::string id;
    std::string lv;
};

// The requests of the game-server protocol. Each builds its form from the preferences as they are
// at the call and sends it at once; co_await the result and parse it with the type named.
class GameServer {
public:
    static constexpr char kClientVersion[] = "1.01";

    // Without an account.
    static HttpRequest GetVersion();    // VersionReply
    static HttpRequest GetGuestName();  // the name
    static HttpRequest GetTime();       // Unix seconds
    static HttpRequest Register(const std::string& username,
                                const std::string& password);                            // "1", or "2": taken
    static HttpRequest LogIn(const std::string& username, const std::string& password);  // LoginReply

    // Uploads; "1" means stored.
    static HttpRequest SaveAccount();
    static HttpRequest SaveHero();
    static HttpRequest SaveAll();
    static HttpRequest RefreshAll();

    // The account's heroes.
    static HttpRequest RegisterHero();                       // HeroIdReply
    static HttpRequest GetRoster();                          // RosterReply
    static HttpRequest DownloadHero(const std::string& id);  // HeroDownloadReply

    // Daily state and gifts.
    static HttpRequest GetDailyCounters();               // DailyCounters
    static HttpRequest CountDailyUse(int adType);        // DailyCounters
    static HttpRequest SignIn();                         // SignInReply
    static HttpRequest Redeem(const std::string& code);  // RedeemReply

    // Makes this the account of all later requests, with the session token the reply carries, if any.
    static void UseAccount(const std::string& username, const HttpReply& reply);
    // Logs only the outline of a reply, since its text may hold an account name or a save.
    static void LogReply(std::string_view request, const HttpReply& reply);
};
