#include <sqlite3.h>

#include "tests/support/Harness.h"

namespace {

// A save in a real file, and a second connection that can make the disk refuse writes.
class DocumentEdit : public Harness {
protected:
    DocumentEdit() {
        prefs.SetDocument("user", kSaved);
        sqlite3_open(file.c_str(), &other);
    }
    ~DocumentEdit() override { sqlite3_close(other); }

    void RefuseWrites(bool refuse) {
        sqlite3_exec(
            other,
            refuse ? "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END"
                   : "DROP TRIGGER refuse",
            nullptr, nullptr, nullptr);
    }
    // What a fresh start would read.
    std::string OnDisk() const { return Preferences::Open(file).GetString("user"); }
    void ExpectAsSaved() const {
        EXPECT_EQ(prefs.GetString("user"), kSavedText);
        EXPECT_EQ(OnDisk(), kSavedText);
        ASSERT_TRUE(prefs.Document("user"));
        EXPECT_EQ(*prefs.Document("user"), kSaved);
    }

    const Json kSaved = {{"money", 10}, {"bag", {{"id", 1}, {"lv", 2}}}, {"name", "勇者"}};
    const std::string kSavedText = R"({"money":10,"bag":{"id":1,"lv":2},"name":"勇者"})";
    const std::filesystem::path file = TempDir() / "prefs.sqlite";
    Preferences prefs = Preferences::Open(file);
    sqlite3* other = nullptr;
};

TEST_F(DocumentEdit, AChangeIsMadeWhereTheDocumentLiesAndCommitted) {
    const Json* before = prefs.Document("user");
    EXPECT_TRUE(prefs.ChangeDocument("user", [](Json& user) {
        json::Add(user, "money", 5);
        user["bag"].erase("id");
    }));
    EXPECT_EQ(prefs.Document("user"), before);
    const std::string changed = R"({"money":15,"bag":{"lv":2},"name":"勇者"})";
    EXPECT_EQ(prefs.GetString("user"), changed);
    EXPECT_EQ(OnDisk(), changed);

    int calls = 0;
    prefs.SetString("torn", "{torn");
    for (const char* key : {"torn", "missing"}) {
        EXPECT_FALSE(prefs.ChangeDocument(key, [&](Json&) { ++calls; }));
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(DocumentEdit, AnEditThatThrowsLeavesTheSaveAsItWas) {
    const Json* before = prefs.Document("user");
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
}

TEST_F(DocumentEdit, ARefusedCommitLeavesTheDocumentAsStored) {
    RefuseWrites(true);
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
        prefs.ChangeDocument("user", [](Json& same) { same["name"] = "inner"; });
        EXPECT_EQ(OnDisk(), kSavedText) << "nothing is committed before the outer edit ends";
        EXPECT_EQ(json::Text(*prefs.Document("user"), "name"), "inner");
    });
    EXPECT_EQ(OnDisk(), R"({"money":20,"bag":{"id":1,"lv":2},"name":"inner"})");

    EXPECT_THROW(prefs.ChangeDocument("user",
                                      [&](Json& user) {
                                          user["money"] = 30;
                                          prefs.ChangeDocument("user",
                                                               [](Json& same) { same["name"] = "x"; });
                                          throw ContentError("late");
                                      }),
                 ContentError);
    EXPECT_EQ(OnDisk(), R"({"money":20,"bag":{"id":1,"lv":2},"name":"inner"})");
    EXPECT_EQ(prefs.GetString("user"), OnDisk());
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
            Json& bag = user["bag"];
            write();
            bag["lv"] = 3;
            user["money"] = 11;
        });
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
        EXPECT_EQ(prefs.GetString("user"), OnDisk());
        EXPECT_NE(OnDisk(), kSavedText);
    }
}

}  // namespace
