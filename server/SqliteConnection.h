#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "server/SqliteRows.h"

struct sqlite3;

namespace server {

// A database connection for one thread at a time. Failures throw.
class SqliteConnection {
public:
    // SQL fixed at compile time: outside input can only ever be a parameter.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    explicit SqliteConnection(const std::filesystem::path& file);

    // Statements. Change returns the number of rows changed, Insert the new row's id.
    void RunScript(Sql sql);
    SqliteRows Query(Sql sql, Parameters parameters);
    int Change(Sql sql, Parameters parameters);
    std::int64_t Insert(Sql sql, Parameters parameters);

    // Runs `body` holding the write lock and returns its result; undoes its changes if it throws.
    auto InTransaction(auto body) {
        RunScript("BEGIN IMMEDIATE");
        try {
            auto result = body();
            RunScript("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(Sql sql);
    void RollBack();
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> database_;
    // Each statement is compiled once, keyed by the address of its literal.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace server
