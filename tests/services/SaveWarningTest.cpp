/*
 * Checks that a failed write of the save is shown to the player, at most once a minute, and that
 * saving resumes once the disk accepts writes. The game runs on a preferences file, and a second
 * SQLite connection to the same file installs triggers that make writes fail and reads back what
 * is really stored.
 */
#include <sqlite3.h>

#include "tests/support/LevelHarness.h"

namespace {

using testing::HasSubstr;

// The battle on a save that the disk refuses to change, until it is let go.
class SaveWarning : public LevelHarness {
protected:
    SaveWarning() {
        engine->Prefs() = Preferences::Open(TempDir() / "prefs.sqlite");
        // Enter comes before Refuse, since SavedText needs the hero's row to be in the file when
        // writes start to fail.
        Enter();
        sqlite3_open((TempDir() / "prefs.sqlite").c_str(), &disk_);
        Refuse(true);
    }
    ~SaveWarning() override { sqlite3_close(disk_); }

    void Refuse(bool refuse) {
        // Triggers belong to the database file, so they stop the game's own connection too; one
        // covers new rows, the other changed ones. Calls must alternate, as creating a trigger
        // that exists or dropping one that does not is an SQL error.
        const char* sql = refuse ? "CREATE TRIGGER a BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END;"
                                   "CREATE TRIGGER b BEFORE UPDATE ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END"
                                 : "DROP TRIGGER a; DROP TRIGGER b";
        ASSERT_EQ(sqlite3_exec(disk_, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    bool Warned() const { return Shown("AttPrompt/Prompt") && TextAt("AttPrompt/Prompt").starts_with("存档失败"); }
    // Frame time when the warning shows, or nothing within the limit.
    std::optional<double> WarnedWithin(double limit) {
        if (!RunUntil([&] { return Warned(); }, limit)) return std::nullopt;
        return engine->Time();
    }
    std::string SavedText() const {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(disk_, "SELECT value FROM prefs WHERE key = 'user'", -1, &row, nullptr);
        sqlite3_step(row);
        // Copied before the statement is finalized, which frees the column's text.
        std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
        sqlite3_finalize(row);
        return text;
    }

    sqlite3* disk_ = nullptr;
};

TEST_F(SaveWarning, ARefusedSaveIsShownAtMostOnceAMinuteUntilItWorksAgain) {
    const std::string before = SavedText();
    Monster().Injury(1'000'000'000, kNormalHit, nullptr, "", AttType::kTrue);
    const std::optional<double> first = WarnedWithin(1);
    ASSERT_TRUE(first) << "the gold of the kill is not saved";
    ExpectError("cannot save preference user:");
    EXPECT_EQ(SavedText(), before);
    Run(3.1);
    EXPECT_FALSE(Shown("AttPrompt/Prompt"));

    // The battle goes on, and so do the refused writes.
    EXPECT_NEAR(WarnedWithin(70).value_or(0) - *first, 60, 0.02);
    ExpectError("cannot save preference user_system:");
    Open("Home");
    Step(2);
    EXPECT_FALSE(Shown("Prompt")) << "a new scene does not repeat it at once";

    Refuse(false);
    Open("Level");
    Step(2);
    Kill(Monster());
    EXPECT_NE(SavedText(), before) << "the next write saves again";
    EXPECT_FALSE(WarnedWithin(70));
}

}  // namespace
