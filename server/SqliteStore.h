#pragma once

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <type_traits>
#include <vector>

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
    // Runs a write holding the writers' lock, refused (it throws) unless the files written to are still
    // those the store opened: what goes to a file that has been removed or replaced is gone after a
    // restart, so it must not be acknowledged. Checked again once the write is committed.
    auto Write(auto body) {
        const std::scoped_lock lock(mutex_);
        CheckFiles();
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            CheckFiles();
        } else {
            auto result = body();
            CheckFiles();
            return result;
        }
    }
    void CheckFiles() const;

    static std::optional<Account> SelectAccount(SqliteConnection& db, std::string_view name);
    static DailyCounters SelectCounters(SqliteConnection& db, AccountId account, Day day);

    // SQLite has one writer at a time and most requests write, so all writing threads share one
    // connection. Reads have their own: in WAL mode they need not wait for a writer, even one of
    // another process.
    std::mutex mutex_;
    SqliteConnection db_;
    // The database, its log and its shared memory as opened: each one's path, device and inode.
    struct OpenFile {
        std::filesystem::path path;
        dev_t device;
        ino_t inode;
    };
    std::vector<OpenFile> files_;  // none for a database in memory
    std::mutex readMutex_;
    SqliteConnection reader_;
};

}  // namespace server
