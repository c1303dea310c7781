#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/io/Json.h"

struct sqlite3;
struct sqlite3_stmt;

// The player's key-value store. Every write is committed before the call returns; reads come
// from memory. A write that the disk refuses is logged and tried again with the next one.
class Preferences {
public:
    // Why a file could not be opened. It is left as it is either way.
    struct OpenError : std::runtime_error {
        OpenError(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}

        // False when the file is sound, or missing, and only could not be written or made.
        bool damaged;
    };

    // Throws OpenError when the file is not a sound preferences database that can be written.
    static Preferences Open(const std::filesystem::path& file);
    static Preferences InMemory();

    // Plain values. A missing key, or one of the other kind, reads as "" or 0.
    bool HasKey(std::string_view key) const { return entries_.contains(key); }
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void DeleteAll();
    // True while some value the disk refused waits for the next write to try it again.
    bool HasUnsaved() const { return hasUnsaved_; }

    // String values that are JSON objects, parsed at most once. Null when the text is no object.
    // The pointer is good until the key is next written: copy the document to change it.
    const Json* Document(std::string_view key) const;
    void SetDocument(std::string_view key, Json document);

private:
    struct Entry {
        std::variant<std::string, int> value;
        mutable std::optional<Json> document;
        bool unsaved = false;
    };
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    explicit Preferences(const std::string& location);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    [[noreturn]] void Fail();
    void CheckIntegrity();
    void ReadAll();
    void Store(std::string_view key, Entry entry);
    bool Commit(const std::string& key, const Entry& entry);

    std::unique_ptr<sqlite3, Closer> database_;
    Statement upsert_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool hasUnsaved_ = false;
};
