#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Form.h"
#include "server/Secrets.h"
#include "server/Store.h"

namespace server {

// The reply to any request that is not carried out.
constexpr char kRefused[] = "0";

struct ApiSettings {
    std::string version = "1.01";
    bool gate = false;  // whether clients of another version must update
    PasswordCost passwordCost = PasswordCost::Interactive;
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
};

struct Request {
    Form form;
    std::string sessionToken;
    std::string guestName;
};

struct Reply {
    std::string text;
    std::string sessionToken;  // set when the request opened a session
};

struct Endpoint {
    std::string path;
    std::function<Reply(const Request&)> handle;
    // Whether it may hash a password, which takes far longer than anything else: such requests are
    // answered apart, so that a rush of logins does not hold up the rest.
    bool hashesPassword = false;
};

// The game's requests and their rules. It keeps nothing between requests, so any thread of any process
// may answer any of them.
class GameApi {
public:
    GameApi(Store& store, ApiSettings settings);

    // Every path with its handler, valid while this object lives.
    std::vector<Endpoint> Endpoints();

private:
    // Requests open to anyone.
    Reply GetVersion(const Request& request);
    Reply GetTime(const Request& request);
    Reply CreateGuest(const Request& request);
    Reply Register(const Request& request);
    Reply LogIn(const Request& request);
    Reply CreateHero(const Request& request);

    // Requests of an account whose caller has been checked.
    std::string UploadAccount(AccountId account, const Form& form);
    std::string UploadHero(AccountId account, const Form& form);
    std::string UploadRun(AccountId account, const Form& form);
    std::string Refresh(AccountId account, const Form& form);
    std::string ListHeroes(AccountId account, const Form& form);
    std::string DownloadHero(AccountId account, const Form& form);
    std::string CountUse(AccountId account, const Form& form);
    std::string GetCounters(AccountId account, const Form& form);
    std::string SignIn(AccountId account, const Form& form);
    std::string Redeem(AccountId account, const Form& form);

    // Who is calling.
    std::optional<Account> NamedAccount(const Form& form);
    bool MayUse(const Account& account, const Request& request);
    std::string OpenSession(AccountId account);

    // Uploads; false when something that was sent is not stored.
    bool StoreAccount(AccountId account, const Form& form);
    bool StoreHero(AccountId account, const Form& form, std::string_view saveField);
    bool StoreAccountAndHero(AccountId account, const Form& form, std::string_view heroField);

    Day Today() const;

    Store& store_;
    ApiSettings settings_;
    Secrets secrets_;
};

}  // namespace server
