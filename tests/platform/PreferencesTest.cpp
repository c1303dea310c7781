/*
 * Checks that preferences kept in an SQLite file survive reopening, a killed process, damage to
 * the file and a refused write. Several tests open the file a second time, because the first
 * object could answer from memory and hide that nothing was stored.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/io/File.h"
#include "tests/support/Harness.h"

namespace {

class StoredPreferences : public Harness {
protected:
    const std::filesystem::path file = TempDir() / "prefs.sqlite";
};

TEST_F(StoredPreferences, ValuesSurviveAReopenUntilDeleted) {
    {
        Preferences prefs = Preferences::Open(file);
        // Pasted into a statement, this key would end the quoted text and drop the table, so it
        // has to be stored as plain data.
        prefs.SetString("name'); DROP TABLE prefs; --", "勇者");
        prefs.SetString("empty", "");
        prefs.SetString("digits", "007");
        prefs.SetInt("masonry", -5);
        prefs.SetDocument("user", {{"b", 1}, {"a", 2}});
    }
    Preferences prefs = Preferences::Open(file);
    EXPECT_EQ(prefs.GetString("name'); DROP TABLE prefs; --"), "勇者");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("digits"), "007");
    // A value stored as a string is not read as a number, even when it is all digits.
    EXPECT_EQ(prefs.GetInt("digits"), 0);
    EXPECT_EQ(prefs.GetInt("masonry"), -5);
    EXPECT_EQ(prefs.GetString("user"), R"({"b":1,"a":2})");

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("user"));
    EXPECT_FALSE(Preferences::Open(file).HasKey("user"));
}

TEST_F(StoredPreferences, ADocumentAlwaysMatchesItsText) {
    Preferences prefs = Preferences::InMemory();
    prefs.SetDocument("user", {{"money", 1}});
    prefs.SetString("user", R"({"money":2})");
    EXPECT_EQ(json::Int(*prefs.Document("user"), "money"), 2);
    prefs.SetString("user", "{torn");
    EXPECT_EQ(prefs.Document("user"), nullptr);
}

TEST_F(StoredPreferences, AKillMidWriteLosesNothingCommitted) {
    constexpr int kCommitted = 40;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        Preferences prefs = Preferences::Open(file);
        for (int n = 1; n < 100000; ++n) {
            prefs.SetDocument("user",
                              {{"n", n}, {"padding", std::string(200000, static_cast<char>('a' + n % 26))}});
            // The byte is sent after the 40th SetDocument() has returned, so the parent knows that
            // at least 40 are committed.
            if (n == kCommitted && write(ready[1], "!", 1) != 1) break;
        }
        // Leaves without running the test framework's code a second time in the child.
        _exit(1);
    }
    // With the parent's copy of the write end closed, read() returns 0 if the child dies early,
    // where it would otherwise wait forever.
    close(ready[1]);
    char signal;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // Gives the writer time to get into a later write before it is killed.
    usleep(3000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Preferences prefs = Preferences::Open(file);
    const Json* user = prefs.Document("user");
    ASSERT_TRUE(user);
    const int n = json::Int(*user, "n");
    EXPECT_GE(n, kCommitted);
    // The letter follows from n, so a mix of two writes would show: n = 40 gives 40 % 26 = 14, the
    // letter o.
    EXPECT_TRUE(json::Text(*user, "padding") == std::string(200000, static_cast<char>('a' + n % 26)));
}

TEST_F(StoredPreferences, ACorruptFileIsRefusedAndLeftAsItIs) {
    Preferences::Open(file).SetString("user", std::string(50000, 'x'));
    const std::string sound = *ReadFile(file);
    std::string overwritten = sound;
    // The first 4096 bytes stay sound, so the file still starts like a database and the damage
    // lies further in.
    std::fill_n(overwritten.begin() + 4096, 8192, '\xFF');

    for (const std::string& damaged :
         {std::string(5000, '?'), sound.substr(0, sound.size() / 2), overwritten}) {
        WriteAsset("prefs.sqlite", damaged);
        EXPECT_THROW(Preferences::Open(file), std::runtime_error);
        EXPECT_TRUE(ReadFile(file) == damaged);
    }
}

TEST_F(StoredPreferences, ARefusedWriteIsMadeUpForByTheNext) {
    Preferences prefs = Preferences::Open(file);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // From now on every insert into the table fails, while the object under test keeps its
    // connection.
    sqlite3_exec(other, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END",
                 nullptr, nullptr, nullptr);
    prefs.SetInt("masonry", 7);
    ExpectError("cannot save preference masonry");
    EXPECT_EQ(prefs.GetInt("masonry"), 7);

    sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Saving another key also writes the value that was refused before.
    prefs.SetInt("other", 1);
    EXPECT_EQ(Preferences::Open(file).GetInt("masonry"), 7);
}

}  // namespace
