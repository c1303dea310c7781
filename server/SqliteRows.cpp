/*
 * Steps through a statement that it does not own, copies column values out and resets the
 * statement at the end of its life.
 */
#include "server/SqliteRows.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

SqliteRows::~SqliteRows() {
    sqlite3_reset(statement_);
}

bool SqliteRows::Next() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    return result == SQLITE_ROW;
}

std::int64_t SqliteRows::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteRows::Text(int column) const {
    // Throws on NULL, so nullable columns need TextOrNull.
    return TextOrNull(column).value();
}

std::optional<std::string> SqliteRows::TextOrNull(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    if (!text) return std::nullopt;
    // The length is asked for after the text, whose conversion may change it, and it keeps
    // embedded zero bytes.
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column));
}

}  // namespace server
