/*
 * Keeps a table of typed values in SQLite and mirrors it in entries_, which answers the reads.
 * Opening checks the file, creates the table, prepares the one upsert and then loads the rows, in
 * that order. Plain values change in memory first and stay flagged until Commit succeeds, while
 * documents reach memory only after their text is committed. An edit in place runs between
 * BeginEdit and EndEdit, which commits the new text or parses the old one again. Each successful
 * document write also retries the plain values still waiting.
 */
#include "platform/io/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "platform/io/Log.h"

namespace {

constexpr int kBusyTimeoutMs = 2000;

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count keeps text with embedded zeros whole; a NULL column reads as empty.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

// Whether the file holds a damaged database, read without writing anything beside it, which also
// works in a folder that cannot be written.
bool IsDamaged(const std::filesystem::path& file) {
    std::error_code unknown;
    if (!std::filesystem::exists(file, unknown)) return false;
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + "?mode=ro&immutable=1";
    int status = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* check = nullptr;
    if (status == SQLITE_OK)
        status = sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (status == SQLITE_OK) status = sqlite3_step(check);
    const bool sound = status == SQLITE_ROW && ColumnText(check, 0) == "ok";
    // Taken before the handles are closed, as the code belongs to the connection. The mask reduces
    // an extended code to its primary one: 526 (SQLITE_CANTOPEN_ISDIR) becomes 14
    // (SQLITE_CANTOPEN).
    const int reason = sqlite3_errcode(database) & 0xFF;
    sqlite3_finalize(check);
    sqlite3_close_v2(database);
    // A file the game may not even read is not known to be damaged.
    return !sound && reason != SQLITE_CANTOPEN && reason != SQLITE_PERM && reason != SQLITE_AUTH;
}

}  // namespace

Preferences Preferences::Open(const std::filesystem::path& file) {
    try {
        return Preferences(file.string());
    } catch (const std::runtime_error& error) {
        // The failed constructor has already closed its connection here, so IsDamaged examines the
        // file through one of its own.
        throw OpenError(error.what(), IsDamaged(file));
    }
}

Preferences Preferences::InMemory() {
    return Preferences(":memory:");
}

Preferences::Preferences(const std::string& location) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(location.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. Owning it first lets Fail
    // read its message and gets it closed when the exception leaves.
    database_.reset(database);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(database, kBusyTimeoutMs);

    // Before anything is written, so that a damaged file stays as it is for recovery.
    CheckIntegrity();
    Execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY,"
        " type TEXT NOT NULL CHECK(type IN ('string','int')), value NOT NULL)");
    // Compiled only now because preparing it needs the prefs table to exist.
    upsert_ = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3");
    ReadAll();
}

std::string Preferences::GetString(std::string_view key) const {
    const auto found = entries_.find(key);
    const auto* text = found == entries_.end() ? nullptr : std::get_if<std::string>(&found->second.value);
    return text ? *text : "";
}

int Preferences::GetInt(std::string_view key) const {
    const auto found = entries_.find(key);
    const int* number = found == entries_.end() ? nullptr : std::get_if<int>(&found->second.value);
    return number ? *number : 0;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Store(key, {.value = std::move(value)});
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, {.value = value});
}

void Preferences::DeleteAll() {
    // Throws on failure before memory is touched, so the entries then stay as they were.
    Execute("DELETE FROM prefs");
    entries_.clear();
    hasUnsaved_ = false;
}

const Json* Preferences::Document(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    const Entry& entry = found->second;
    const auto* text = std::get_if<std::string>(&entry.value);
    // A text that is no object is kept as null, so that it too is parsed only once.
    if (text && !entry.document)
        entry.document = std::make_shared<Json>(json::ParseObject(*text).value_or(Json()));
    return entry.document && entry.document->is_object() ? entry.document.get() : nullptr;
}

void Preferences::SetDocument(std::string_view key, Json document) {
    std::string text;
    std::vector<size_t> memberEnds;
    json::DumpObjectTo(document, text, memberEnds);
    // Nothing in memory has changed yet, so a refusal needs no undoing. No entry is flagged
    // either: the document is not retried, and hasUnsaved_ holds only until the next CommitUnsaved
    // recomputes it.
    if (!Commit(key, text)) {
        hasUnsaved_ = true;
        return;
    }
    Entry entry{.value = std::move(text), .memberEnds = std::move(memberEnds)};
    // Anything but an object is left unparsed here; Document then judges it by its text.
    if (document.is_object()) entry.document = std::make_shared<Json>(std::move(document));
    entries_.insert_or_assign(std::string(key), std::move(entry));
    CommitUnsaved();
}

Preferences::DocumentEdit Preferences::BeginEdit(std::string_view key) {
    // Besides rejecting unsuitable keys, this parses the text if needed, so the lookup below must
    // find an entry with a document.
    if (!Document(key)) return {};
    std::shared_ptr<Json> document = entries_.find(key)->second.document;
    // Compares documents, not keys: if the key was rewritten inside the edit, an edit of its new
    // document is a separate one with its own commit.
    const bool joined = std::ranges::find(editing_, document.get()) != editing_.end();
    if (joined) return {.key = key, .document = std::move(document), .joined = true};
    editing_.push_back(document.get());
    const uint64_t watch = document->get_ref<Json::object_t&>().Watch();
    return {.key = key, .document = std::move(document), .watch = watch};
}

void Preferences::EndEdit(DocumentEdit& change, bool edited) {
    // The outermost edit still has the document in hand and will end the watch and commit for
    // both.
    if (change.joined) return;
    std::erase(editing_, change.document.get());
    // Null when the edit replaced the document's members as a whole.
    auto* members = change.document->get_ptr<Json::object_t*>();
    const std::unique_ptr<Json::object_t::Notes> notes = members ? members->EndWatch(change.watch) : nullptr;
    const auto found = entries_.find(change.key);
    // Every write of the key installs a new entry, so a different pointer reveals it. The edit's
    // own reference keeps the old document alive, so its address cannot be reused meanwhile. After
    // a throwing edit the newer entry simply stays.
    if (found == entries_.end() || found->second.document != change.document) {
        // Written over or wiped during the edit, which is the later write.
        if (edited) SetDocument(change.key, std::move(*change.document));
        return;
    }
    Entry& entry = found->second;
    std::string& text = std::get<std::string>(entry.value);
    if (edited) {
        bool committed = false;
        try {
            scratch_.reserve(text.size());
            json::MemberTexts earlier;
            // Without notes, earlier stays empty and offers nothing to copy. With them, if an edit
            // reaches only the second of two members, the first is reported unchanged. The ends
            // are empty for text loaded from the database or set by SetString.
            if (notes) {
                earlier = {.text = text, .ends = entry.memberEnds, .unchanged = [&notes](size_t index) {
                               return !notes->Reached(index);
                           }};
            }
            // The old text is a source while the new one is written, so the two need separate
            // buffers.
            json::DumpObjectTo(*change.document, scratch_, scratchEnds_, earlier);
            committed = Commit(change.key, scratch_);
        } catch (...) {
            Restore(entry);
            throw;
        }
        if (committed) {
            // Swapped only after the commit; until then the entry's text is what Restore relies
            // on.
            text.swap(scratch_);
            entry.memberEnds.swap(scratchEnds_);
            // The committed text also supersedes a plain string of this key that was still
            // waiting.
            entry.unsaved = false;
            CommitUnsaved();
            return;
        }
        hasUnsaved_ = true;
    }
    // Reached both when the edit threw and when the disk refused its text.
    Restore(entry);
}

void Preferences::Restore(Entry& entry) {
    // In the same place, so that the pointer Document gave stays good.
    *entry.document = json::ParseObject(std::get<std::string>(entry.value)).value_or(Json());
}

void Preferences::Closer::operator()(sqlite3* database) const {
    // Tolerates statements that are still open, putting off the real close until they are
    // finalized. Move assignment needs this, since it replaces database_ before upsert_.
    sqlite3_close_v2(database);
}

void Preferences::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Preferences::Statement Preferences::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return Statement(statement);
}

void Preferences::Execute(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Preferences::Fail() {
    // The exception copies the message, which would otherwise not outlive the connection.
    throw std::runtime_error(sqlite3_errmsg(database_.get()));
}

void Preferences::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA quick_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW) Fail();
    // The check stops at the first problem, so this single row is either "ok" or that problem's
    // description.
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw std::runtime_error(verdict);
}

void Preferences::ReadAll() {
    const Statement rows = Prepare("SELECT key, type, value FROM prefs");
    int status;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        Entry& entry = entries_[ColumnText(rows.get(), 0)];
        if (ColumnText(rows.get(), 1) == "int") {
            entry.value = sqlite3_column_int(rows.get(), 2);
        } else {
            entry.value = ColumnText(rows.get(), 2);
        }
    }
    // The loop also ends on a read error, and a partly loaded store must not pass for a complete
    // one.
    if (status != SQLITE_DONE) Fail();
}

void Preferences::Store(std::string_view key, Entry entry) {
    entry.unsaved = true;
    // Replacing the whole entry also drops the parsed document and member ends, which described
    // the old text.
    entries_.insert_or_assign(std::string(key), std::move(entry));
    CommitUnsaved();
}

void Preferences::CommitUnsaved() {
    hasUnsaved_ = false;
    for (auto& [name, stored] : entries_) {
        if (!stored.unsaved) continue;
        const auto* text = std::get_if<std::string>(&stored.value);
        // Each value is committed by itself: if one of two is refused, the other is still saved,
        // and hasUnsaved_ stays true for the one left.
        stored.unsaved = !(text ? Commit(name, *text) : Commit(name, std::get<int>(stored.value)));
        hasUnsaved_ = hasUnsaved_ || stored.unsaved;
    }
}

bool Preferences::Commit(std::string_view key, std::variant<std::string_view, int> value) {
    sqlite3_stmt* upsert = upsert_.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and text must stay
    // unchanged until the bindings are cleared below.
    sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        sqlite3_bind_text(upsert, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else {
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, std::get<int>(value));
    }
    const bool done = sqlite3_step(upsert) == SQLITE_DONE;
    if (!done) {
        Log::ErrorOnce("cannot save preference " + std::string(key) + ": " + sqlite3_errmsg(database_.get()));
    }
    // Runs after a failure too, so that the shared statement can be bound again and keeps no
    // pointers into the caller's strings. The error message is read before this.
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return done;
}
