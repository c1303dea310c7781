#pragma once

#include <filesystem>
#include <mutex>

#include "server/SqliteConnection.h"
#include "server/Store.h"

namespace server {

// The store of a single machine: one SQLite file, created on first use.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file);

    // Accounts.
    AccountId CreateGuest(std::string_view name) override;
    std::optional<AccountId> Register(const Registration& registration) override;
    std::optional<Account> FindAccount(std::string_view name) override;
    void SaveProgress(AccountId account, std::int32_t diamonds, std::string_view save) override;
    AccountProgress LoadProgress(AccountId account) override;

    // Password checks.
    std::optional<int> ClaimLogin(AccountId account, UnixTime now,
                                  const std::function<UnixTime(int)>& lockSeconds) override;
    void ClearLoginFailures(AccountId account) override;

    // Sessions.
    void AddSession(AccountId account, std::string_view tokenHash, int keep) override;
    bool HasSession(AccountId account, std::string_view tokenHash) override;

    // Heroes.
    HeroId CreateHero(AccountId account, const Hero& hero) override;
    bool SaveHero(AccountId account, HeroId id, const Hero& hero) override;
    std::optional<std::string> LoadHero(AccountId account, HeroId id) override;
    std::vector<RosterEntry> ListHeroes(AccountId account) override;

    // Daily state.
    DailyCounters CountUse(AccountId account, Day day, Counter counter) override;
    DailyCounters LoadCounters(AccountId account, Day day) override;
    bool SignIn(AccountId account, Day day) override;

    // Redeem codes.
    bool AddCode(std::string_view code, std::string_view grant, int uses) override;
    Redemption Redeem(AccountId account, std::string_view code) override;

private:
    static std::optional<Account> SelectAccount(SqliteConnection& db, std::string_view name);
    static DailyCounters SelectCounters(SqliteConnection& db, AccountId account, Day day);

    // SQLite has one writer at a time and most requests write, so all writing threads share one
    // connection. Reads have their own: in WAL mode they need not wait for a writer, even one of
    // another process.
    std::mutex mutex_;
    SqliteConnection db_;
    std::mutex readMutex_;
    SqliteConnection reader_;
};

}  // namespace server
