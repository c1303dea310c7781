/*
 * Stores accounts, sessions, heroes, daily counters and codes in one SQLite file through two
 * connections. Changes run on db_ inside Write, while plain reads use reader_ under readMutex_.
 * Operations that check something and then act on it run in a transaction, whose write lock keeps
 * the answer true until the commit. Simpler ones put the condition into the SQL and learn from the
 * number of changed rows whether it held.
 */
#include "server/SqliteStore.h"

#include <sys/stat.h>

#include <stdexcept>

namespace server {
namespace {

// Runs at every start. The page size comes before WAL mode, in which it can no longer change, and
// 128 pages of 32 KiB make the 4 MB log. Existing tables are left alone, so an edited column here
// does not reach a database that already has the table. Hero ids are never reused, and the check
// keeps them within a signed 32-bit integer.
constexpr SqliteConnection::Sql kSetUp = R"(
    -- With a typical save on one page, uploads run nearly twice as fast as on the default 4 KB pages.
    -- Requests wait during a checkpoint, so the log stays at 4 MB.
    PRAGMA page_size = 32768;
    PRAGMA wal_autocheckpoint = 128;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS accounts(
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE CHECK(name <> ''),
        password_hash TEXT,
        sign_in_day INTEGER,
        diamonds INTEGER NOT NULL DEFAULT 0,
        save TEXT);

    -- Only accounts whose last password was wrong have a row.
    CREATE TABLE IF NOT EXISTS login_failures(
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        failures INTEGER NOT NULL,
        locked_until INTEGER NOT NULL);

    CREATE TABLE IF NOT EXISTS sessions(
        id INTEGER PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts,
        token_hash TEXT NOT NULL,
        UNIQUE(account_id, token_hash));

    CREATE TABLE IF NOT EXISTS heroes(
        id INTEGER PRIMARY KEY AUTOINCREMENT CHECK(id <= 2147483647),
        account_id INTEGER NOT NULL REFERENCES accounts,
        level INTEGER NOT NULL,
        portrait TEXT NOT NULL,
        save TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS heroes_by_account ON heroes(account_id);

    -- A row counts the last day it was used on, so past days need no clearing.
    CREATE TABLE IF NOT EXISTS counters(
        account_id INTEGER NOT NULL REFERENCES accounts,
        counter INTEGER NOT NULL,
        day INTEGER NOT NULL,
        uses INTEGER NOT NULL,
        PRIMARY KEY(account_id, counter)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS codes(
        code TEXT PRIMARY KEY,
        grant_text TEXT NOT NULL,
        uses_left INTEGER NOT NULL CHECK(uses_left >= 0)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS redemptions(
        account_id INTEGER NOT NULL REFERENCES accounts,
        code TEXT NOT NULL REFERENCES codes,
        PRIMARY KEY(account_id, code)) WITHOUT ROWID;
)";

SqliteConnection SetUp(const std::filesystem::path& file) {
    SqliteConnection db(file);
    db.RunScript(kSetUp);
    return db;
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : db_(SetUp(file)), reader_(file) {
    // A write sent through this connection by mistake fails instead of bypassing Write.
    reader_.RunScript("PRAGMA query_only = ON");
    // The log and the shared memory exist while a connection is open in WAL mode.
    if (file == ":memory:") return;
    for (const std::string& path : {file.string(), file.string() + "-wal", file.string() + "-shm"}) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot find " + path);
        // Device and inode identify the file itself, whereas the path may later lead to another
        // one.
        files_.push_back({.path = path, .device = status.st_dev, .inode = status.st_ino});
    }
}

void SqliteStore::CheckFiles() const {
    for (const OpenFile& file : files_) {
        struct stat status {};
        // SQLite would go on writing to a removed file through its open descriptors, and the data
        // would vanish when they close.
        if (stat(file.path.c_str(), &status) != 0 || status.st_dev != file.device || status.st_ino != file.inode) {
            throw std::runtime_error(file.path.string() + " has been removed or replaced since the server opened it; "
                                     "restart the server to write again");
        }
    }
}

AccountId SqliteStore::CreateGuest(std::string_view name) {
    return Write([&] {
        // Names are unique, so a name already in use makes this throw.
        return db_.Insert("INSERT INTO accounts(name) VALUES(?)", {name});
    });
}

std::optional<AccountId> SqliteStore::Register(const Registration& registration) {
    return Write([&] {
        return db_.InTransaction([&]() -> std::optional<AccountId> {
            // The transaction already holds the write lock, so the name cannot be taken between
            // this look and the write below.
            if (SelectAccount(db_, registration.name)) return std::nullopt;
            const auto guest = SelectAccount(db_, registration.guestName);
            // A guest without a password keeps its id, and with it its diamonds and heroes. A
            // guest name that has a password is not taken over; a new account is made instead.
            const AccountId id = guest && !guest->passwordHash
                                     ? guest->id
                                     : db_.Insert("INSERT INTO accounts(name) VALUES(?)", {registration.name});
            db_.Change("UPDATE accounts SET name = ?, password_hash = ? WHERE id = ?",
                       {registration.name, registration.passwordHash, id});
            // Without a save in the registration, the one the guest already had stays.
            if (registration.save)
                db_.Change("UPDATE accounts SET save = ? WHERE id = ?", {*registration.save, id});
            return id;
        });
    });
}

std::optional<Account> SqliteStore::FindAccount(std::string_view name) {
    const std::scoped_lock lock(readMutex_);
    return SelectAccount(reader_, name);
}

void SqliteStore::SaveProgress(AccountId account, std::int32_t diamonds, std::string_view save) {
    return Write([&] {
        db_.Change("UPDATE accounts SET diamonds = ?, save = ? WHERE id = ?", {diamonds, save, account});
    });
}

AccountProgress SqliteStore::LoadProgress(AccountId account) {
    const std::scoped_lock lock(readMutex_);
    // Declared after the lock and so destroyed before it: the shared statement is reset while
    // readMutex_ is still held. The other reads depend on the same order.
    auto rows = reader_.Query("SELECT diamonds, save FROM accounts WHERE id = ?", {account});
    if (!rows.Next()) return {};
    return {.diamonds = static_cast<std::int32_t>(rows.Integer(0)), .save = rows.TextOrNull(1)};
}

std::optional<int> SqliteStore::ClaimLogin(AccountId account, UnixTime now,
                                           const std::function<UnixTime(int)>& lockSeconds) {
    // Guesses at a locked account come fast; the look needs no write lock.
    if (const std::scoped_lock lock(readMutex_);
        reader_
            .Query("SELECT 1 FROM login_failures WHERE account_id = ? AND locked_until > ?", {account, now})
            .Next()) {
        return std::nullopt;
    }
    // The lock on readMutex_ ended with the if statement, so other reads go on while this waits to
    // write.
    return Write([&] {
        return db_.InTransaction([&]() -> std::optional<int> {
            auto rows =
                db_.Query("SELECT failures, locked_until FROM login_failures WHERE account_id = ?", {account});
            const bool found = rows.Next();
            const int failures = found ? static_cast<int>(rows.Integer(0)) : 0;
            // Decided again under the write lock, as another attempt may have locked the account
            // since the first look.
            if (found && now < rows.Integer(1)) return std::nullopt;
            // Counts the attempt as a failure in advance, so that parallel guesses cannot share
            // one count; ClearLoginFailures takes it back. With 2 failures, now = 1000 and
            // lockSeconds(3) = 30, the row becomes 3 and 1030 and the result is 2. A claim at 1029
            // is turned away, one at 1030 is not.
            db_.Change(
                "INSERT INTO login_failures(account_id, failures, locked_until) VALUES(?1, ?2, ?3) "
                "ON CONFLICT DO UPDATE SET failures = ?2, locked_until = ?3",
                {account, failures + 1, now + lockSeconds(failures + 1)});
            return failures;
        });
    });
}

void SqliteStore::ClearLoginFailures(AccountId account) {
    return Write([&] {
        db_.Change("DELETE FROM login_failures WHERE account_id = ?", {account});
    });
}

void SqliteStore::AddSession(AccountId account, std::string_view tokenHash, int keep) {
    return Write([&] {
        db_.InTransaction([&] {
            db_.Insert("INSERT INTO sessions(account_id, token_hash) VALUES(?, ?)", {account, tokenHash});
            // Runs after the insert, so the new session counts among those kept: with keep = 3,
            // ids 4, 7, 9 and a new 12 lose 4. The count is returned because InTransaction stores
            // its body's result, which a void body would not have.
            return db_.Change(
                "DELETE FROM sessions WHERE account_id = ?1 AND id NOT IN "
                "(SELECT id FROM sessions WHERE account_id = ?1 ORDER BY id DESC LIMIT ?2)",
                {account, keep});
        });
    });
}

bool SqliteStore::HasSession(AccountId account, std::string_view tokenHash) {
    const std::scoped_lock lock(readMutex_);
    return reader_
        .Query("SELECT 1 FROM sessions WHERE account_id = ? AND token_hash = ?", {account, tokenHash})
        .Next();
}

HeroId SqliteStore::CreateHero(AccountId account, const Hero& hero) {
    return Write([&] {
        return static_cast<HeroId>(
            db_.Insert("INSERT INTO heroes(account_id, level, portrait, save) VALUES(?, ?, ?, ?)",
                       {account, hero.level, hero.portrait, hero.save}));
    });
}

bool SqliteStore::SaveHero(AccountId account, HeroId id, const Hero& hero) {
    return Write([&] {
        // Another account's hero matches no row and gives false. Saving unchanged values still
        // counts as one row and gives true.
        return db_.Change("UPDATE heroes SET level = ?, portrait = ?, save = ? WHERE id = ? AND account_id = ?",
                          {hero.level, hero.portrait, hero.save, id, account}) == 1;
    });
}

std::optional<std::string> SqliteStore::LoadHero(AccountId account, HeroId id) {
    const std::scoped_lock lock(readMutex_);
    auto rows = reader_.Query("SELECT save FROM heroes WHERE id = ? AND account_id = ?", {id, account});
    // A hero that belongs to another account looks the same as one that does not exist.
    if (!rows.Next()) return std::nullopt;
    return rows.Text(0);
}

std::vector<RosterEntry> SqliteStore::ListHeroes(AccountId account) {
    const std::scoped_lock lock(readMutex_);
    std::vector<RosterEntry> roster;
    auto rows =
        reader_.Query("SELECT id, level, portrait FROM heroes WHERE account_id = ? ORDER BY id", {account});
    while (rows.Next()) {
        roster.push_back(
            {.id = static_cast<HeroId>(rows.Integer(0)), .level = rows.Integer(1), .portrait = rows.Text(2)});
    }
    return roster;
}

DailyCounters SqliteStore::CountUse(AccountId account, Day day, Counter counter) {
    return Write([&] {
        return db_.InTransaction([&] {
            // With 4 uses stored for day 10, a use on day 11 gives 1 and the next gives 2. A late
            // use for day 10 then gives 3 and leaves the day at 11, so a day that goes backwards
            // does not reset the count.
            db_.Change(
                "INSERT INTO counters(account_id, counter, day, uses) VALUES(?1, ?2, ?3, 1) "
                "ON CONFLICT DO UPDATE SET uses = CASE WHEN day < ?3 THEN 1 ELSE uses + 1 END, day = max(day, "
                "?3)",
                {account, static_cast<int>(counter), day});
            // Reads through db_, because reader_ would not see the change before it is committed.
            return SelectCounters(db_, account, day);
        });
    });
}

DailyCounters SqliteStore::LoadCounters(AccountId account, Day day) {
    const std::scoped_lock lock(readMutex_);
    return SelectCounters(reader_, account, day);
}

bool SqliteStore::SignIn(AccountId account, Day day) {
    return Write([&] {
        // Test and update are one statement, so of two sign-ins on the same day one gets true.
        // NULL needs its own test, as comparing it with a day is never true.
        return db_.Change(
                   "UPDATE accounts SET sign_in_day = ?1 WHERE id = ?2 AND (sign_in_day IS NULL OR sign_in_day < "
                   "?1)",
                   {day, account}) == 1;
    });
}

bool SqliteStore::AddCode(std::string_view code, std::string_view grant, int uses) {
    return Write([&] {
        // A code that exists keeps its grant and its remaining uses, and the result is false.
        return db_.Change("INSERT INTO codes(code, grant_text, uses_left) VALUES(?, ?, ?) ON CONFLICT DO NOTHING",
                          {code, grant, uses}) == 1;
    });
}

Redemption SqliteStore::Redeem(AccountId account, std::string_view code) {
    using enum Redemption::Result;
    return Write([&] {
        return db_.InTransaction([&]() -> Redemption {
            // Comes before the update, so a repeat spends no use and is reported as such even when
            // the code has run out.
            if (db_.Query("SELECT 1 FROM redemptions WHERE account_id = ? AND code = ?", {account, code})
                    .Next()) {
                return {AlreadyRedeemed};
            }
            // SQLite makes the whole change in the first step, before it returns the row. An
            // unknown code and a used-up one both return no row.
            auto spent = db_.Query(
                "UPDATE codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0 RETURNING "
                "grant_text",
                {code});
            if (!spent.Next()) return {Unavailable};
            db_.Change("INSERT INTO redemptions(account_id, code) VALUES(?, ?)", {account, code});
            // The text is copied before `spent` is destroyed. That happens as the body returns, so
            // the statement is reset before the commit.
            return {Granted, spent.Text(0)};
        });
    });
}

// Takes the connection as a parameter so that Register can look inside its own transaction while
// FindAccount uses the reader.
std::optional<Account> SqliteStore::SelectAccount(SqliteConnection& db, std::string_view name) {
    auto rows = db.Query("SELECT id, password_hash FROM accounts WHERE name = ?", {name});
    if (!rows.Next()) return std::nullopt;
    return Account{.id = rows.Integer(0), .passwordHash = rows.TextOrNull(1)};
}

DailyCounters SqliteStore::SelectCounters(SqliteConnection& db, AccountId account, Day day) {
    // Rows from earlier days are not selected, so their counters keep this initial value without
    // the table being cleared.
    DailyCounters counters{};
    auto rows =
        db.Query("SELECT counter, uses FROM counters WHERE account_id = ? AND day >= ?", {account, day});
    while (rows.Next()) counters.at(rows.Integer(0)) = static_cast<std::int32_t>(rows.Integer(1));
    return counters;
}

}  // namespace server
