/*
 * Checks what DataFolder::Claim and OpenPreferences do on a real folder that is in use, read-only
 * or holds a damaged save, and what the player is told. Each test works below a temporary home of
 * its own, reads refusals as text through ErrorOf, and compares the save's bytes where it must
 * stay untouched. Read-only folders need the Linux immutable flag when run as root, whom
 * permissions do not stop.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

#include "platform/io/File.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class DataFolderTest : public testing::Test {
protected:
    ~DataFolderTest() override {
        for (const std::filesystem::path& path : readOnly_) {
            // The immutable flag goes first, as a folder that has it refuses a change of
            // permissions too. Both must be undone before remove_all can empty the folder.
            if (geteuid() == 0) SetImmutable(path, false);
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        }
        std::filesystem::remove_all(home);
    }

    // What the player's own first start leaves behind.
    void SaveGame() const {
        // The claim ends with this function; held longer, it would turn away the test's own claim.
        const DataFolder claimed = DataFolder::Claim(folder);
        claimed.OpenPreferences().SetString("user", R"({"money": 5})");
    }
    // As a folder on a read-only disk is, for the owner and for root alike. False where this
    // system does not allow it.
    bool MakeReadOnly(const std::filesystem::path& path) {
        // Noted before anything is changed, so the destructor restores the folder even if a later
        // step fails.
        readOnly_.push_back(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        return geteuid() != 0 || SetImmutable(path, true);
    }
    // Gives an empty text when nothing is thrown, which fails every HasSubstr check made on it.
    std::string ErrorOf(const std::function<void()>& start) const {
        try {
            start();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    // Declared before the two paths built from it, as members are initialised in this order.
    // `folder` does not exist yet.
    const std::filesystem::path home = MakeTemporaryFolder();
    const std::filesystem::path folder = home / "idle-rpg";
    const std::filesystem::path save = folder / "prefs.sqlite";

private:
    static std::filesystem::path MakeTemporaryFolder() {
        // mkdtemp writes the final name over the six X's, so it needs a string it may change.
        std::string pattern = testing::TempDir() + "data-folder-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }
    static bool SetImmutable(const std::filesystem::path& path, bool immutable) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // The present flags are read first so that setting them back changes one bit and keeps the
        // rest.
        int flags = 0;
        bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (file >= 0) close(file);
        return done;
    }

    std::vector<std::filesystem::path> readOnly_;
};

TEST_F(DataFolderTest, ASecondGameOnTheFolderIsTurnedAwayUntilTheFirstEnds) {
    {
        const DataFolder first = DataFolder::Claim(folder);
        first.OpenPreferences().SetInt("masonry", 3);
        EXPECT_THAT(ErrorOf([&] { DataFolder::Claim(folder); }),
                    AllOf(HasSubstr("游戏已经在运行"), HasSubstr(folder.string())));
        // The refused claim must leave the first one working.
        EXPECT_EQ(first.OpenPreferences().GetInt("masonry"), 3);
    }
    const DataFolder next = DataFolder::Claim(folder);
    // Read through a new claim, so the 3 has to come from the disk.
    EXPECT_EQ(next.OpenPreferences().GetInt("masonry"), 3);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenIsNamedAndItsSaveKept) {
    SaveGame();
    const std::string saved = *ReadFile(save);
    ASSERT_TRUE(MakeReadOnly(folder)) << "this system cannot make a folder read-only";

    const std::string error = ErrorOf([&] { DataFolder::Claim(folder).OpenPreferences(); });
    // The save is whole, so the message must not advise moving it away.
    EXPECT_THAT(error, AllOf(HasSubstr("无法在 " + folder.string() + " 保存进度"), HasSubstr("没有写入权限"),
                             Not(HasSubstr("移走"))));
    EXPECT_EQ(ReadFile(save), saved);
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenOrMadeWithoutASaveSaysSoToo) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(MakeReadOnly(folder));
    EXPECT_THAT(ErrorOf([&] { DataFolder::Claim(folder).OpenPreferences(); }), HasSubstr("保存进度"));
    EXPECT_FALSE(std::filesystem::exists(save));

    // Locked last, because `folder` had to be created inside it. Claim must now fail at making a
    // new folder.
    ASSERT_TRUE(MakeReadOnly(home));
    EXPECT_THAT(ErrorOf([&] { DataFolder::Claim(home / "new"); }),
                HasSubstr("无法在 " + (home / "new").string() + " 保存进度"));
}

TEST_F(DataFolderTest, OnlyADamagedSaveGetsTheAdviceToMoveItAway) {
    std::filesystem::create_directories(folder);
    // SQLite files begin with a fixed header, which question marks cannot pass for.
    const std::string junk(5000, '?');
    std::ofstream(save) << junk;
    const auto expected = AllOf(HasSubstr("无法读取存档 " + save.string()), HasSubstr("移走"));
    EXPECT_THAT(ErrorOf([&] { DataFolder::Claim(folder).OpenPreferences(); }), expected);

    // Damage is reported ahead of the missing write permission, and the file stays as it was.
    ASSERT_TRUE(MakeReadOnly(folder));
    EXPECT_THAT(ErrorOf([&] { DataFolder::Claim(folder).OpenPreferences(); }), expected);
    EXPECT_EQ(ReadFile(save), junk);
}

}  // namespace
