#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using AccountId = std::int64_t;
using HeroId = std::int32_t;
using Day = std::int64_t;       // UTC days since the Unix epoch
using UnixTime = std::int64_t;  // seconds since the Unix epoch

struct Account {
    AccountId id;
    std::optional<std::string> passwordHash;  // a guest has none
};

struct Registration {
    std::string name;
    std::string passwordHash;
    std::optional<std::string> save;
    std::string guestName;  // the guest account to take over, if there is one of that name
};

struct AccountProgress {
    std::int32_t diamonds;
    std::optional<std::string> save;
};

struct Hero {
    std::string save;
    std::string portrait;
    std::int64_t level;
};

struct RosterEntry {
    HeroId id;
    std::int64_t level;
    std::string portrait;
};

// In the order of the reply. The numbers are stored, so they never change.
enum class Counter { AdMasonry, AdMoney, AdSkill, AdMystic, Dungeons, Mystic, Trial };
using DailyCounters = std::array<std::int32_t, 7>;

struct Redemption {
    enum class Result { Granted, Unavailable, AlreadyRedeemed };
    Result result;
    std::string grant;
};

// Everything the server remembers. Each method is one atomic step, may be called from any thread and
// throws when the storage fails, so callers need no locks and processes can share one database.
class Store {
public:
    virtual ~Store() = default;

    // Accounts. Register gives nothing when the name is taken.
    virtual AccountId CreateGuest(std::string_view name) = 0;
    virtual std::optional<AccountId> Register(const Registration& registration) = 0;
    virtual std::optional<Account> FindAccount(std::string_view name) = 0;
    virtual void SaveProgress(AccountId account, std::int32_t diamonds, std::string_view save) = 0;
    virtual AccountProgress LoadProgress(AccountId account) = 0;

    // Password checks. A claim counts the attempt as failed before the password is checked, so that
    // simultaneous guesses cannot all get in before one is counted, and locks the account until
    // `now` + `lockSeconds(failures in a row)`. It is refused while the account is locked, and otherwise
    // gives the failures in a row before it. A right password clears them.
    virtual std::optional<int> ClaimLogin(AccountId account, UnixTime now,
                                          const std::function<UnixTime(int)>& lockSeconds) = 0;
    virtual void ClearLoginFailures(AccountId account) = 0;

    // Sessions. Adding one drops all but the account's newest `keep`.
    virtual void AddSession(AccountId account, std::string_view tokenHash, int keep) = 0;
    virtual bool HasSession(AccountId account, std::string_view tokenHash) = 0;

    // Heroes. An account reaches only its own; ids are positive and never reused.
    virtual HeroId CreateHero(AccountId account, const Hero& hero) = 0;
    virtual bool SaveHero(AccountId account, HeroId id, const Hero& hero) = 0;
    virtual std::optional<std::string> LoadHero(AccountId account, HeroId id) = 0;
    virtual std::vector<RosterEntry> ListHeroes(AccountId account) = 0;

    // Daily state. An account's day only moves forward, even if the callers' clocks disagree.
    virtual DailyCounters CountUse(AccountId account, Day day, Counter counter) = 0;
    virtual DailyCounters LoadCounters(AccountId account, Day day) = 0;
    virtual bool SignIn(AccountId account, Day day) = 0;

    // Redeem codes. AddCode is false when the code exists.
    virtual bool AddCode(std::string_view code, std::string_view grant, int uses) = 0;
    virtual Redemption Redeem(AccountId account, std::string_view code) = 0;
};

}  // namespace server
