/*
 * Maps each request path to a handler that reads form fields, checks them, calls the store and
 * answers in a short text. Handlers wrapped as checked run only once the named account is found
 * and the caller may use it; the open ones do whatever checking they need themselves. All uploads
 * of existing progress end in StoreAccount and StoreHero, which validate a document before they
 * write it.
 */
#include "server/GameApi.h"

#include <algorithm>
#include <utility>

#include "server/Fields.h"
#include "server/SaveDocument.h"

namespace server {
namespace {

constexpr int kSessionsPerAccount = 8;
// Names the third member of an Endpoint in the table below; entries that leave it out get false.
constexpr bool kHashesPassword = true;
// Wrong passwords in a row that are answered at once; after them, an account is locked for a time
// that doubles with each further wrong password.
constexpr int kFreeLoginFailures = 5;
constexpr UnixTime kFirstLockSeconds = 1;
constexpr UnixTime kLongestLockSeconds = 300;
// Both what a wrong password and a locked account are told, so that the client needs nothing new.
constexpr char kLoginRefused[] = "1";
constexpr char kDefaultAccountSave[] =
    R"({"public_skill":{"1001":1,"1016":1},"public_talent":{},"vip":0,"achieve":{},"amulet":{},)"
    R"("ln_lv":0,"ln_exp":0,"equip":{}})";

// A hero is taken whole or not at all: one bad field gives nothing. The save's field name differs
// between requests, while "work" and "lv" are fixed.
std::optional<Hero> ReadHero(const Form& form, std::string_view saveField) {
    std::string save = form.Get(saveField);
    std::string portrait = form.Get("work");
    const auto level = ParseInteger<std::int64_t>(form.Get("lv"));
    if (!level || !IsPortrait(portrait) || !IsSaveDocument(save)) return std::nullopt;
    return Hero{.save = std::move(save), .portrait = std::move(portrait), .level = *level};
}

std::optional<Counter> CounterOfUse(int type) {
    switch (type) {
        case 1: return Counter::AdMasonry;
        case 2: return Counter::AdSkill;
        case 3: return Counter::AdMoney;
        case 4: return Counter::Dungeons;
        case 5:
        case 7: return Counter::Mystic;
        case 6: return Counter::AdMystic;
        default: return std::nullopt;
    }
}

// Four failures give 0, five give 1 second, six give 2 and thirteen give 256; fourteen would give
// 512 and are held to 300. Capping the doublings at 16 keeps the shift in range however high the
// count climbs.
UnixTime LockSeconds(int failures) {
    if (failures < kFreeLoginFailures) return 0;
    const int doublings = std::min(failures - kFreeLoginFailures, 16);
    return std::min(kLongestLockSeconds, kFirstLockSeconds << doublings);
}

// Non-empty text stands for "not the first item", which holds because both callers turn every item
// into at least one character. No items give an empty text.
std::string Join(const auto& items, char separator, auto toText) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += separator;
        text += toText(item);
    }
    return text;
}

std::string CountersText(const DailyCounters& counters) {
    return Join(counters, '_', [](std::int32_t uses) { return std::to_string(uses); });
}

std::string UploadText(bool stored) {
    return stored ? "1" : kRefused;
}

}  // namespace

// The cost is read from settings_ because the parameter has been moved from by then. This relies
// on settings_ being declared before secrets_.
GameApi::GameApi(Store& store, ApiSettings settings)
    : store_(store), settings_(std::move(settings)), secrets_(settings_.passwordCost) {}

std::vector<Endpoint> GameApi::Endpoints() {
    const auto open = [this](auto handler) { return std::bind_front(handler, this); };
    // Wraps a handler that takes an account id and the form. An unknown account and a caller
    // without the right to it get the same reply, and the handler runs for neither.
    const auto checked = [this](auto handler) {
        return [this, handler](const Request& request) -> Reply {
            const auto account = NamedAccount(request.form);
            if (!account || !MayUse(*account, request)) return {kRefused};
            return {(this->*handler)(account->id, request.form)};
        };
    };
    return {
        {"/api/kx/getversion", open(&GameApi::GetVersion)},
        {"/api/approve/gettime", open(&GameApi::GetTime)},
        {"/api/approve/kxgetvemo", open(&GameApi::CreateGuest)},
        {"/api/approve/kxzc", open(&GameApi::Register), kHashesPassword},
        {"/api/approve/kxlogin", open(&GameApi::LogIn), kHashesPassword},
        {"/api/approve/kxuser", open(&GameApi::CreateHero)},
        {"/api/kx/savemember", checked(&GameApi::UploadAccount)},
        {"/api/approve/savekxuser", checked(&GameApi::UploadHero)},
        {"/api/kx/saverun", checked(&GameApi::UploadRun)},
        {"/api/kx/refuser", checked(&GameApi::Refresh)},
        {"/api/approve/loaduser", checked(&GameApi::ListHeroes)},
        {"/api/approve/loadkxuser", checked(&GameApi::DownloadHero)},
        {"/api/kx/savenum", checked(&GameApi::CountUse)},
        {"/api/kx/daynum", checked(&GameApi::GetCounters)},
        {"/api/kx/savesweeping", checked(&GameApi::SignIn)},
        {"/api/kx/getcode", checked(&GameApi::Redeem)},
    };
}

Reply GameApi::GetVersion(const Request&) {
    return {settings_.version + (settings_.gate ? "_1" : "_0")};
}

Reply GameApi::GetTime(const Request&) {
    return {std::to_string(std::chrono::system_clock::to_time_t(settings_.clock()))};
}

// The new token is both the account's name and the whole reply; the device has to send it as
// "username" to reach the account again.
Reply GameApi::CreateGuest(const Request&) {
    const std::string name = secrets_.NewToken();
    store_.CreateGuest(name);
    return {name};
}

Reply GameApi::Register(const Request& request) {
    Registration registration{.name = request.form.Get("username"), .guestName = request.guestName};
    const std::string password = request.form.Get("password");
    if (!IsCredential(registration.name) || !IsCredential(password)) return {kRefused};
    // A missing or empty save is accepted and leaves the registration without one, but a malformed
    // save refuses the whole registration.
    if (std::string save = request.form.Get("usersave"); !save.empty()) {
        if (!IsSaveDocument(save)) return {kRefused};
        registration.save = std::move(save);
    }
    // Hashing is the slow step, so it waits until every field has passed its check.
    registration.passwordHash = secrets_.HashPassword(password);
    const auto account = store_.Register(registration);
    if (!account) return {"2"};
    return {"1", OpenSession(*account)};
}

Reply GameApi::LogIn(const Request& request) {
    const auto account = NamedAccount(request.form);
    const std::string password = request.form.Get("password");
    // An account without a password hash, such as a guest's, cannot be logged in to here.
    if (!account || !account->passwordHash || !IsCredential(password)) return {kLoginRefused};
    // The attempt is claimed before the password is checked, and without a claim the password is
    // not checked at all. LockSeconds goes along as a function, so the store applies the lock rule
    // to the count it holds.
    const auto failures =
        store_.ClaimLogin(account->id, std::chrono::system_clock::to_time_t(settings_.clock()), LockSeconds);
    if (!failures || !secrets_.VerifyPassword(password, *account->passwordHash, *failures > 0)) {
        return {kLoginRefused};
    }
    // Reached only with the right password, so the next wrong one starts counting afresh.
    store_.ClearLoginFailures(account->id);
    const AccountProgress progress = store_.LoadProgress(account->id);
    return {"2|" + std::to_string(progress.diamonds) + '|' + progress.save.value_or(kDefaultAccountSave),
            OpenSession(account->id)};
}

Reply GameApi::CreateHero(const Request& request) {
    const auto account = NamedAccount(request.form);
    if (account && !MayUse(*account, request)) return {kRefused};
    // The hero is checked before any guest is made, so a malformed upload leaves no empty account
    // behind.
    const auto hero = ReadHero(request.form, "usersave");
    if (!hero) return {kRefused};
    if (account) return {"1|" + std::to_string(store_.CreateHero(account->id, *hero))};

    // The device has no account here, perhaps because its guest name never arrived: give it one.
    const std::string name = secrets_.NewToken();
    // Hero 42 is answered as "1|42" in an existing account and as "2|42|" followed by the new name
    // here.
    return {"2|" + std::to_string(store_.CreateHero(store_.CreateGuest(name), *hero)) + '|' + name};
}

std::string GameApi::UploadAccount(AccountId account, const Form& form) {
    return UploadText(StoreAccount(account, form));
}

std::string GameApi::UploadHero(AccountId account, const Form& form) {
    return UploadText(StoreHero(account, form, "usersave"));
}

// Does the same as Refresh, except for the field that holds the hero's save.
std::string GameApi::UploadRun(AccountId account, const Form& form) {
    return UploadText(StoreAccountAndHero(account, form, "user"));
}

std::string GameApi::Refresh(AccountId account, const Form& form) {
    return UploadText(StoreAccountAndHero(account, form, "usersavejs"));
}

std::string GameApi::ListHeroes(AccountId account, const Form& form) {
    // After a login the device may hold another account's hero; the list is still wanted.
    StoreHero(account, form, "usersave");
    // Two heroes read as "2;7|30|2_17,9|12|1_3", each with id, level and portrait; an account with
    // none gets "2;".
    return "2;" + Join(store_.ListHeroes(account), ',', [](const RosterEntry& hero) {
               return std::to_string(hero.id) + '|' + std::to_string(hero.level) + '|' + hero.portrait;
           });
}

std::string GameApi::DownloadHero(AccountId account, const Form& form) {
    const auto id = ParseInteger<HeroId>(form.Get("id"));
    // Without a valid id there is no save either, so reading *id after the check below is sound.
    auto save = id ? store_.LoadHero(account, *id) : std::nullopt;
    if (!save) return kRefused;
    // The save that created the hero was written before it had an id.
    return "2LoadUser" + WithHeroId(std::move(*save), *id);
}

std::string GameApi::CountUse(AccountId account, const Form& form) {
    // A missing or unreadable type becomes 0, which has no counter; the reply is then the day's
    // counters with nothing added.
    const auto counter = CounterOfUse(ParseInteger<int>(form.Get("type")).value_or(0));
    return counter ? CountersText(store_.CountUse(account, Today(), *counter)) : GetCounters(account, form);
}

std::string GameApi::GetCounters(AccountId account, const Form&) {
    return CountersText(store_.LoadCounters(account, Today()));
}

std::string GameApi::SignIn(AccountId account, const Form&) {
    return store_.SignIn(account, Today()) ? "sweep|2" : "sweep|3";
}

std::string GameApi::Redeem(AccountId account, const Form& form) {
    using enum Redemption::Result;
    const std::string code = form.Get("code");
    // A malformed code never reaches the store and is answered like an unavailable one.
    const Redemption redemption = IsCode(code) ? store_.Redeem(account, code) : Redemption{Unavailable};
    if (redemption.result == Granted) return redemption.grant;
    return redemption.result == AlreadyRedeemed ? "is_n2" : "is_no";
}

// A name that could not have been registered is not looked up, and counts as no account.
std::optional<Account> GameApi::NamedAccount(const Form& form) {
    const std::string name = form.Get("username");
    return IsCredential(name) ? store_.FindAccount(name) : std::nullopt;
}

bool GameApi::MayUse(const Account& account, const Request& request) {
    // A guest's name is its secret; a chosen name proves nothing.
    return !account.passwordHash || store_.HasSession(account.id, secrets_.HashToken(request.sessionToken));
}

// The store is given only the token's hash, and MayUse hashes what the caller sends to compare;
// the token itself goes out in the reply.
std::string GameApi::OpenSession(AccountId account) {
    std::string token = secrets_.NewToken();
    store_.AddSession(account, secrets_.HashToken(token), kSessionsPerAccount);
    return token;
}

// Both fields must be good or neither is written. Diamonds must fit 32 bits: "2147483648" is
// refused.
bool GameApi::StoreAccount(AccountId account, const Form& form) {
    const std::string save = form.Get("usersave");
    const auto diamonds = ParseInteger<std::int32_t>(form.Get("masonry"));
    if (!diamonds || !IsSaveDocument(save)) return false;
    store_.SaveProgress(account, *diamonds, save);
    return true;
}

bool GameApi::StoreHero(AccountId account, const Form& form, std::string_view saveField) {
    const auto id = ParseInteger<HeroId>(form.Get("id"));
    const auto hero = ReadHero(form, saveField);
    // The store is asked only when id and hero are both valid, and its own refusal also counts as
    // not stored.
    return id && hero && store_.SaveHero(account, *id, *hero);
}

bool GameApi::StoreAccountAndHero(AccountId account, const Form& form, std::string_view heroField) {
    // A fault in one document must not cost the player the other.
    const bool accountStored = StoreAccount(account, form);
    // A hero field that is absent is no failure, but one that is present and empty is still
    // checked as a save. Keeping the two results apart until the return matters: a single && over
    // the calls would skip the hero after a bad account.
    const bool heroStored = !form.Has(heroField) || StoreHero(account, form, heroField);
    return accountStored && heroStored;
}

// Whole days since 1970 in UTC, so the counters and the sign-in move to a new day at midnight UTC,
// whatever the player's time zone.
Day GameApi::Today() const {
    return std::chrono::floor<std::chrono::days>(settings_.clock()).time_since_epoch().count();
}

}  // namespace server
