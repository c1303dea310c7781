/*
 * Checks that editing a stored JSON document in place keeps three things in agreement: the parsed
 * document, its text in memory and the text committed to the SQLite file. Each test starts from
 * the same saved document, edits it through a callback and compares the results with what a newly
 * opened Preferences reads. The cases cover edits that throw, commits the database refuses, edits
 * nested in edits, and other writes of the same key while an edit runs. A table of edits then
 * tries many ways of reaching a member.
 */
#include <sqlite3.h>

#include <functional>

#include "tests/support/Harness.h"

namespace {

// A save in a real file, and a second connection that can make the disk refuse writes.
class DocumentEdit : public Harness {
protected:
    // The document is stored first, so the row exists and later saves of it are updates, which the
    // trigger in RefuseWrites can stop.
    DocumentEdit() {
        prefs.SetDocument("user", kSaved);
        sqlite3_open(file.c_str(), &other);
    }
    ~DocumentEdit() override { sqlite3_close(other); }

    // A trigger belongs to the database and not to a connection, so one created here also fails
    // the updates made by prefs. Pass true first and false later, since false drops the trigger
    // that true created.
    void RefuseWrites(bool refuse) {
        sqlite3_exec(
            other,
            refuse ? "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END"
                   : "DROP TRIGGER refuse",
            nullptr, nullptr, nullptr);
    }
    // What a fresh start would read.
    std::string OnDisk() const { return Preferences::Open(file).GetString("user"); }
    // Compares the text in memory, the text on disk and the parsed document, because a failed edit
    // could restore one and leave another changed. The ASSERT stops this helper before a null
    // document is dereferenced.
    void ExpectAsSaved() const {
        EXPECT_EQ(prefs.GetString("user"), kSavedText);
        EXPECT_EQ(OnDisk(), kSavedText);
        ASSERT_TRUE(prefs.Document("user"));
        EXPECT_EQ(*prefs.Document("user"), kSaved);
    }

    const Json kSaved = {{"money", 10}, {"bag", {{"id", 1}, {"lv", 2}}}, {"name", "勇者"}};
    // Members stand in the order they were added, not sorted by name, and the tests compare whole
    // texts, so order matters here.
    const std::string kSavedText = R"({"money":10,"bag":{"id":1,"lv":2},"name":"勇者"})";
    const std::filesystem::path file = TempDir() / "prefs.sqlite";
    // Must be declared after file, which it is opened from.
    Preferences prefs = Preferences::Open(file);
    sqlite3* other = nullptr;
};

TEST_F(DocumentEdit, AChangeIsMadeWhereTheDocumentLiesAndCommitted) {
    const Json* before = prefs.Document("user");
    EXPECT_TRUE(prefs.ChangeDocument("user", [](Json& user) {
        json::Add(user, "money", 5);
        user["bag"].erase("id");
    }));
    // The same address as before shows that the edit worked on the held document and did not
    // replace it.
    EXPECT_EQ(prefs.Document("user"), before);
    const std::string changed = R"({"money":15,"bag":{"lv":2},"name":"勇者"})";
    EXPECT_EQ(prefs.GetString("user"), changed);
    EXPECT_EQ(OnDisk(), changed);

    int calls = 0;
    prefs.SetString("torn", "{torn");
    // Text that does not parse and a key that does not exist both give false, and the callback is
    // not run.
    for (const char* key : {"torn", "missing"}) {
        EXPECT_FALSE(prefs.ChangeDocument(key, [&](Json&) { ++calls; }));
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(DocumentEdit, AnEditThatThrowsLeavesTheSaveAsItWas) {
    const Json* before = prefs.Document("user");
    // Before throwing, the edit changes a number, changes a type, removes a member and adds one,
    // so undoing it has to cover each kind of change.
    EXPECT_THROW(prefs.ChangeDocument("user",
                                      [](Json& user) {
                                          user["money"] = 0;
                                          user["bag"]["id"] = "new";
                                          user.erase("name");
                                          user["added"] = Json::array({1, 2});
                                          throw ContentError("no such panel");
                                      }),
                 ContentError);
    ExpectAsSaved();
    EXPECT_EQ(prefs.Document("user"), before);

    // The next edit builds on the text as stored.
    prefs.ChangeDocument("user", [](Json& user) { user["name"] = "新"; });
    EXPECT_EQ(OnDisk(), R"({"money":10,"bag":{"id":1,"lv":2},"name":"新"})");
}

TEST_F(DocumentEdit, ARefusedCommitLeavesTheDocumentAsStored) {
    RefuseWrites(true);
    // The callback succeeds and only the commit fails. The failure is reported as an error, not
    // thrown, and money goes back from 999 to 10 in memory too.
    prefs.ChangeDocument("user", [](Json& user) { user["money"] = 999; });
    ExpectError("cannot save preference user");
    ExpectAsSaved();
    prefs.SetDocument("user", {{"money", 1}});
    ExpectAsSaved();
    EXPECT_TRUE(prefs.HasUnsaved()) << "so that the player can be told";

    // The refused changes do not come back with the next one.
    RefuseWrites(false);
    prefs.ChangeDocument("user", [](Json& user) { user["name"] = "新"; });
    EXPECT_EQ(OnDisk(), R"({"money":10,"bag":{"id":1,"lv":2},"name":"新"})");
    EXPECT_FALSE(prefs.HasUnsaved());
}

TEST_F(DocumentEdit, AnEditInsideAnEditJoinsIt) {
    prefs.ChangeDocument("user", [&](Json& user) {
        user["money"] = 20;
        // The inner edit works on the same document, so its change is visible at once in the outer
        // one, but only the end of the outer edit commits.
        prefs.ChangeDocument("user", [](Json& same) { same["name"] = "inner"; });
        EXPECT_EQ(OnDisk(), kSavedText) << "nothing is committed before the outer edit ends";
        EXPECT_EQ(json::Text(*prefs.Document("user"), "name"), "inner");
    });
    EXPECT_EQ(OnDisk(), R"({"money":20,"bag":{"id":1,"lv":2},"name":"inner"})");

    EXPECT_THROW(prefs.ChangeDocument("user",
                                      [&](Json& user) {
                                          user["money"] = 30;
                                          // The inner edit has already ended when the outer one
                                          // throws, yet its change is dropped as well: name stays
                                          // "inner" and money stays 20.
                                          prefs.ChangeDocument("user",
                                                               [](Json& same) { same["name"] = "x"; });
                                          throw ContentError("late");
                                      }),
                 ContentError);
    EXPECT_EQ(OnDisk(), R"({"money":20,"bag":{"id":1,"lv":2},"name":"inner"})");
    EXPECT_EQ(prefs.GetString("user"), OnDisk());
}

// An edit writes again only the members it reached, so every way of reaching one must count.
TEST_F(DocumentEdit, AMemberChangedByAnyWayIsSaved) {
    const struct {
        const char* name;
        std::function<void(Json&)> edit;
    } ways[] = {
        {"by name", [](Json& user) { user["bag"]["lv"] = 3; }},
        {"by a view of the name", [](Json& user) { user[std::string_view("bag")]["lv"] = 3; }},
        {"added to", [](Json& user) { json::Add(user, "money", 1); }},
        {"at", [](Json& user) { user.at("bag")["id"] = 9; }},
        {"found", [](Json& user) { user.find("bag")->at("lv") = 4; }},
        {"through a kept reference",
         [](Json& user) {
             // The reference is taken before money is touched and written through afterwards, so
             // bag must count as reached although it was not the last member asked for.
             Json& bag = user["bag"];
             user["money"] = 1;
             bag["id"] = 8;
         }},
        {"walked",
         [](Json& user) {
             for (auto& [key, value] : user.items()) {
                 if (key == "bag") value["lv"] = 5;
             }
         }},
        {"walked back", [](Json& user) { user.rbegin()->get_ref<std::string&>() += "!"; }},
        {"last", [](Json& user) { user.back() = "x"; }},
        {"by a pointer", [](Json& user) { user[Json::json_pointer("/bag/lv")] = 7; }},
        {"as the members",
         [](Json& user) {
             // Goes to the underlying container, past the accessors of Json itself. The first
             // member is money, as order of insertion is kept.
             auto& members = user.get_ref<Json::object_t&>();
             members["bag"]["lv"] = 6;
             members.begin()->second = 2;
         }},
        {"updated",
         [](Json& user) {
             // The update replaces bag as a whole, so lv is gone and only id 2 remains.
             user.update(Json{{"bag", {{"id", 2}}}});
         }},
        {"patched",
         [](Json& user) {
             // In a merge patch null removes a member, so bag keeps only its id.
             user.merge_patch(Json{{"bag", {{"lv", nullptr}}}});
         }},
        {"swapped with a sibling", [](Json& user) { std::swap(user["bag"], user["name"]); }},
        {"erased", [](Json& user) { user.erase("money"); }},
        {"erased and another added",
         [](Json& user) {
             // The number of members is the same before and after, so a count alone would not show
             // this change.
             user.erase("money");
             user.emplace("gold", 10);
         }},
        {"added", [](Json& user) { user["new"] = Json::array({1}); }},
        {"replaced",
         [](Json& user) {
             user = Json{{"money", 1}, {"bag", 2}, {"name", 3}};
         }},
        {"copied, changed and put back",
         [](Json& user) {
             Json copy = user;
             copy["bag"]["lv"] = 8;
             user = copy;
         }},
        {"swapped as a whole",
         [](Json& user) {
             Json other = {{"money", 10}, {"bag", {{"id", 1}, {"lv", 9}}}, {"name", "勇者"}};
             // The swap exchanges contents, so the former members are destroyed with the local
             // variable when the callback returns.
             user.swap(other);
         }},
    };
    const auto addMoney = [](Json& user) { json::Add(user, "money", 1); };
    for (const auto& [name, edit] : ways) {
        prefs.SetDocument("user", kSaved);
        // An earlier edit comes first, so each way is tried on a document that has already been
        // edited once, with money at 11.
        prefs.ChangeDocument("user", addMoney);
        Json expected = *prefs.Document("user");
        // The same edit is made on a separate copy, and a full dump of that copy gives the text to
        // expect. For "by name" it has money 11 and lv 3, and money 12 after the last edit.
        edit(expected);
        prefs.ChangeDocument("user", edit);
        EXPECT_EQ(OnDisk(), json::Dump(expected)) << name;
        EXPECT_EQ(*prefs.Document("user"), expected) << name;

        // And the next edit finds where each member's text now lies.
        addMoney(expected);
        prefs.ChangeDocument("user", addMoney);
        EXPECT_EQ(OnDisk(), json::Dump(expected)) << name;
    }
}

// Whoever writes the key during an edit frees nothing that the edit still holds (the sanitizer
// build watches), and the edit, ending last, is what stays.
TEST_F(DocumentEdit, AWriteOfTheKeyDuringAnEditIsWrittenOver) {
    const std::function<void()> writes[] = {
        [&] {
            prefs.SetDocument("user", {{"replaced", 1}});
        },
        [&] { prefs.SetString("user", "{}"); },
        [&] { prefs.DeleteAll(); },
    };
    for (const auto& write : writes) {
        prefs.SetDocument("user", kSaved);
        prefs.ChangeDocument("user", [&](Json& user) {
            // Taken before the write and used after it, so the document being edited must outlive
            // its replacement or deletion.
            Json& bag = user["bag"];
            write();
            bag["lv"] = 3;
            user["money"] = 11;
        });
        // Nothing of the write in between remains: the result is the saved document with money 11
        // and lv 3, its name untouched.
        EXPECT_EQ(OnDisk(), R"({"money":11,"bag":{"id":1,"lv":3},"name":"勇者"})");
        EXPECT_EQ(json::Int(*prefs.Document("user"), "money"), 11);

        // Given up after the write: the write stands.
        prefs.SetDocument("user", kSaved);
        EXPECT_THROW(prefs.ChangeDocument("user",
                                          [&](Json& user) {
                                              write();
                                              user["money"] = 12;
                                              throw ContentError("late");
                                          }),
                     ContentError);
        // What is left differs with each write, so the checks are that memory and disk agree and
        // that the old save has not come back.
        EXPECT_EQ(prefs.GetString("user"), OnDisk());
        EXPECT_NE(OnDisk(), kSavedText);
    }
}

}  // namespace
