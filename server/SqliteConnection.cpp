/*
 * Runs SQL on one SQLite database through a cache of prepared statements. Query binds the
 * parameters and returns the rows, and Change and Insert are built on it. Because a literal has a
 * single statement, its SqliteRows must be destroyed, which resets the statement, before that
 * literal is queried again.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// How long to wait for another process, such as add-code, to finish writing.
constexpr int kBusyTimeoutMs = 5000;

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may hold a null pointer, which would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, since SQLite can hand out a handle even when opening fails; Check
    // also reads its message from it.
    database_.reset(database);
    Check(result);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
}

void SqliteConnection::RunScript(Sql sql) {
    Check(sqlite3_exec(database_.get(), sql.text, nullptr, nullptr, nullptr));
}

SqliteRows SqliteConnection::Query(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = Prepare(sql);
    int index = 0;
    for (const auto& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        Check(std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));
    }
    return SqliteRows(statement);
}

int SqliteConnection::Change(Sql sql, Parameters parameters) {
    // One step carries out a plain write, and the temporary rows object resets the statement
    // before the count is read.
    Query(sql, parameters).Next();
    return sqlite3_changes(database_.get());
}

std::int64_t SqliteConnection::Insert(Sql sql, Parameters parameters) {
    Change(sql, parameters);
    return sqlite3_last_insert_rowid(database_.get());
}

void SqliteConnection::Closer::operator()(sqlite3* database) const {
    // SQLite refuses to close while statements remain. Members are destroyed in reverse order, so
    // statements_ must stay declared after database_.
    sqlite3_close(database);
}

void SqliteConnection::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* SqliteConnection::Prepare(Sql sql) {
    auto& cached = statements_[sql.text];
    // A failed compile leaves a null entry behind, so the next call tries again.
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(database_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                 nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void SqliteConnection::RollBack() {
    // Some failures, such as a full disk, have ended the transaction already.
    if (!sqlite3_get_autocommit(database_.get())) RunScript("ROLLBACK");
}

void SqliteConnection::Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_.get()));
}

}  // namespace server
