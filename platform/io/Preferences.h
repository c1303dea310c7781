#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/io/Json.h"

struct sqlite3;
struct sqlite3_stmt;

// The player's key-value store. Every write is committed before the call returns; reads come
// from memory. A plain value that the disk refuses is logged and tried again with the next write;
// a refused document is logged and left as stored.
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
    // True while the disk refuses writes: from a refused one until a write goes through and no
    // plain value waits any more.
    bool HasUnsaved() const { return hasUnsaved_; }

    // String values that are JSON objects, parsed at most once. Null when the text is no object.
    // The pointer is good until the key is next written by SetString or SetDocument.
    const Json* Document(std::string_view key) const;
    // The text is committed before the document is replaced: when the disk refuses it, the stored
    // document stays, so the next read never sees what was not saved.
    void SetDocument(std::string_view key, Json document);
    // Changes a stored document where it lies, with no copy made, and commits it. When `edit` throws
    // or the disk refuses the text, the document is read back from the stored text. An edit of the
    // same key inside `edit` joins this one and is committed with it; a write of the key inside `edit`
    // frees nothing the edit holds, and is then written over by the edit, being older. False, with
    // `edit` not called, when the key holds no document. Only the members that `edit` reaches are
    // written again, so a reference into the document is good only within the edit that took it.
    template <class Edit>
    bool ChangeDocument(std::string_view key, Edit&& edit) {
        DocumentEdit change = BeginEdit(key);
        if (!change.document) return false;
        try {
            edit(*change.document);
        } catch (...) {
            EndEdit(change, false);
            throw;
        }
        EndEdit(change, true);
        return true;
    }

private:
    struct Entry {
        std::variant<std::string, int> value;
        // Parsed on first use. Shared with an edit under way, so that a write of the key during
        // the edit leaves it whole.
        mutable std::shared_ptr<Json> document;
        // Where the text of each member of the document ends in the text, when this process wrote
        // it; so an edit copies the members it did not reach instead of writing them again.
        std::vector<size_t> memberEnds;
        bool unsaved = false;
    };
    struct DocumentEdit {
        std::string_view key;
        std::shared_ptr<Json> document;
        // Inside an edit of the same document, which commits or restores it.
        bool joined = false;
        // The watch on the document's members that the outermost edit began.
        uint64_t watch = 0;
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
    void CommitUnsaved();
    bool Commit(std::string_view key, std::variant<std::string_view, int> value);
    DocumentEdit BeginEdit(std::string_view key);
    void EndEdit(DocumentEdit& change, bool edited);
    // Reads an entry's document back from its text.
    void Restore(Entry& entry);

    std::unique_ptr<sqlite3, Closer> database_;
    Statement upsert_;
    // Looked up by name many times a frame; hashed, so that a lookup compares one name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
    bool hasUnsaved_ = false;
    // The documents being changed by ChangeDocument, outermost first.
    std::vector<const Json*> editing_;
    // Where a changed document is written before it is committed. It trades places with the
    // entry's old text, so that steady writes reuse their storage.
    std::string scratch_;
    std::vector<size_t> scratchEnds_;
};
