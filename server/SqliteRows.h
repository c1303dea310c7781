#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3_stmt;

namespace server {

// One run of a prepared statement; leaves the statement ready for its next use.
class SqliteRows {
public:
    explicit SqliteRows(sqlite3_stmt* statement) : statement_(statement) {}
    SqliteRows(const SqliteRows&) = delete;
    SqliteRows& operator=(const SqliteRows&) = delete;
    ~SqliteRows();

    // Moves to the next row; false after the last.
    bool Next();

    // Columns of the current row.
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> TextOrNull(int column) const;

private:
    sqlite3_stmt* statement_;
};

}  // namespace server
