/*
 * Builds the requests to the game server. Those made for an account start from an AccountPost,
 * which takes the user name and session token from the preferences, gathers further form fields
 * through chained Add calls and ends in Send. Version, time, guest name, registration and login do
 * without it. UseAccount stores the name and token of a reply, and later account posts carry them,
 * so it has to run before any post meant for that account is built.
 */
#include "services/GameServer.h"

#include "platform/core/Engine.h"
#include "platform/io/Log.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/SaveKeys.h"

namespace {

// A post on behalf of the device's account.
class AccountPost {
public:
    explicit AccountPost(std::string path) : post_{.path = std::move(path)} {
        const std::string username = Prefs().GetString(pref::kUsername);
        const std::string token = Prefs().GetString(pref::kSessionToken);
        // The name is kept out of the log like the token, because a guest's name is all it takes
        // to use that account.
        Log::Redact(username);
        Log::Redact(token);
        Add("username", username);
        // With no token stored the header is left out altogether, not sent empty.
        if (!token.empty()) post_.headers["X-Session-Token"] = token;
    }

    AccountPost& Add(std::string name, std::string value) {
        post_.form.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    AccountPost& AddAccount() {
        Add("usersave", Prefs().GetString(pref::kUserSystem));
        return Add("masonry", std::to_string(Prefs().GetInt(pref::kMasonry)));
    }
    // Endpoints differ in what they call the save.
    AccountPost& AddHero(std::string saveField, bool withId = true) {
        const std::optional<HeroUploadFields> hero = HeroUploadFields::FromSave();
        // Without a hero the post still goes out, just lacking these fields; GetRoster then sends
        // the user name as its only form field.
        if (!hero) return *this;
        Add(std::move(saveField), hero->save).Add("work", hero->work);
        if (withId) Add("id", hero->id);
        return Add("lv", hero->lv);
    }
    AccountPost& AddHeroNumber() {
        // 0 stands for no hero, and Peek is called only once Exists has confirmed a save.
        return Add("user_id",
                   std::to_string(HeroSave::Exists() ? json::Int(HeroSave::Peek(), savekey::kUserId) : 0));
    }

    // Moves the collected post out, so it must be the last call and made once for each
    // AccountPost.
    HttpRequest Send() { return HttpRequest(std::move(post_)); }

private:
    HttpPost post_;
};

}  // namespace

std::optional<HeroUploadFields> HeroUploadFields::FromSave() {
    if (!HeroSave::Exists()) return std::nullopt;
    const Json& user = HeroSave::Peek();
    // The save travels as the stored text itself, while the other three fields are worked out from
    // the parsed hero.
    return HeroUploadFields{.save = Prefs().GetString(pref::kUser),
                            .work = HeroSave::LookKey(user),
                            .id = HeroSave::ServerId(user),
                            .lv = std::to_string(HeroSave::Strength(user))};
}

HttpRequest GameServer::GetVersion() {
    return HttpRequest({.path = "/api/kx/getversion"});
}

HttpRequest GameServer::GetGuestName() {
    return HttpRequest({.path = "/api/approve/kxgetvemo"});
}

HttpRequest GameServer::GetTime() {
    return HttpRequest({.path = "/api/approve/gettime"});
}

HttpRequest GameServer::Register(const std::string& username, const std::string& password) {
    HttpPost post{.path = "/api/approve/kxzc",
                  .form = {{"username", username},
                           {"password", password},
                           {"usersave", Prefs().GetString(pref::kUserSystem)}}};
    // Lets the server carry a guest's heroes over to the new name.
    const std::string current = Prefs().GetString(pref::kUsername);
    // A name without a token belongs to a guest. With a token present the header is left out, so a
    // logged-in account is not offered for takeover.
    if (!current.empty() && Prefs().GetString(pref::kSessionToken).empty())
        post.headers["X-Guest-Name"] = current;
    return HttpRequest(std::move(post));
}

HttpRequest GameServer::LogIn(const std::string& username, const std::string& password) {
    return HttpRequest(
        {.path = "/api/approve/kxlogin", .form = {{"username", username}, {"password", password}}});
}

HttpRequest GameServer::SaveAccount() {
    return AccountPost("/api/kx/savemember").AddAccount().Send();
}

HttpRequest GameServer::SaveHero() {
    return AccountPost("/api/approve/savekxuser").AddHero("usersave").Send();
}

HttpRequest GameServer::SaveAll() {
    // AddAccount already fills "usersave" with the account's save, so the hero's goes under a name
    // of its own.
    return AccountPost("/api/kx/saverun").AddAccount().AddHero("user").Send();
}

HttpRequest GameServer::RefreshAll() {
    return AccountPost("/api/kx/refuser").AddHero("usersavejs").AddAccount().Send();
}

HttpRequest GameServer::RegisterHero() {
    return AccountPost("/api/approve/kxuser").AddHero("usersave", /*withId=*/false).Send();
}

HttpRequest GameServer::GetRoster() {
    return AccountPost("/api/approve/loaduser").AddHero("usersave").Send();
}

HttpRequest GameServer::DownloadHero(const std::string& id) {
    return AccountPost("/api/approve/loadkxuser").Add("id", id).Send();
}

HttpRequest GameServer::GetDailyCounters() {
    return AccountPost("/api/kx/daynum").AddHeroNumber().Send();
}

HttpRequest GameServer::CountDailyUse(int adType) {
    return AccountPost("/api/kx/savenum").AddHeroNumber().Add("type", std::to_string(adType)).Send();
}

HttpRequest GameServer::SignIn() {
    return AccountPost("/api/kx/savesweeping").Send();
}

HttpRequest GameServer::Redeem(const std::string& code) {
    return AccountPost("/api/kx/getcode").Add("code", code).Send();
}

void GameServer::UseAccount(const std::string& username, const HttpReply& reply) {
    const auto token = reply.headers.find("x-session-token");
    // A reply without the header empties the stored token; otherwise the previous account's token
    // would go out with the new name.
    Prefs().SetString(pref::kSessionToken, token == reply.headers.end() ? "" : token->second);
    Prefs().SetString(pref::kUsername, username);
}

void GameServer::LogReply(std::string_view request, const HttpReply& reply) {
    // A successful reply is logged by size and part count, not content: "a|b|c" gives 5 bytes in 3
    // parts, and an empty reply 0 bytes in 1. A failed one is logged with its text.
    const std::string outline = reply.failed
                                    ? "failed: " + reply.text
                                    : "reply of " + std::to_string(reply.text.size()) + " bytes in " +
                                          std::to_string(std::ranges::count(reply.text, '|') + 1) + " parts";
    Log::Info(std::string(request) + ": " + outline);
}
