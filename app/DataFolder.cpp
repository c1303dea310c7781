/*
 * Guards a save folder with an exclusive lock on a file inside it, then opens the save, and words
 * failures for the player. Claim throws at once when the folder cannot be made or another process
 * holds the lock. A lock file that cannot be had is kept as an errno in lockError_, which
 * OpenPreferences raises once the save itself has opened. The lock lives as long as the object
 * that owns the descriptor.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr char kLockFile[] = "game.lock";
constexpr char kSaveFile[] = "prefs.sqlite";

// The system's reason, in the player's words where it is a common one.
std::string Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "没有写入权限";
        case EROFS: return "磁盘是只读的";
        case ENOSPC:
        case EDQUOT: return "磁盘已满";
        default: return std::strerror(error);
    }
}

std::runtime_error CannotSave(const std::filesystem::path& folder, const std::string& reason) {
    return std::runtime_error("无法在 " + folder.string() + " 保存进度：" + reason +
                              "。那里的存档没有被改动，请让这个文件夹可以写入后再启动游戏。");
}

// Why a save that the database refused to open for writing cannot be written.
std::string WhyNotWritable(const std::filesystem::path& folder, const std::filesystem::path& file,
                           const std::string& databaseReason) {
    if (access(folder.c_str(), W_OK) != 0) return Reason(errno);
    // A file that does not exist yet is no obstacle, so it falls through to the database's own
    // reason.
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), R_OK | W_OK) != 0) {
        return "存档文件" + Reason(errno);
    }
    return databaseReason;
}

}  // namespace

DataFolder DataFolder::Claim(const std::filesystem::path& folder) {
    std::error_code error;
    // Private, because it holds the account's credentials.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    // Covers both calls above. create_directories also returns false for a folder that was already
    // there, so `error` alone tells a failure; such a folder keeps the permissions it has.
    if (error) throw CannotSave(folder, Reason(error.value()));

    const int lock = open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return DataFolder(folder, lock, errno);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int reason = errno;
        close(lock);
        // Any other refusal does not prove that a second game is running, so it travels on as
        // lockError_ with descriptor -1.
        if (reason != EWOULDBLOCK) return DataFolder(folder, -1, reason);
        throw std::runtime_error("游戏已经在运行，正使用存档文件夹 " + folder.string() +
                                 "。请回到那个游戏窗口，或先把它关掉。");
    }
    return DataFolder(folder, lock, 0);
}

// Leaves -1 behind, so the moved-from object's destructor does not close a descriptor it no longer
// owns.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : folder_(std::move(other.folder_)),
      lock_(std::exchange(other.lock_, -1)),
      lockError_(other.lockError_) {}

DataFolder::~DataFolder() {
    if (lock_ >= 0) close(lock_);
}

Preferences DataFolder::OpenPreferences() const {
    const std::filesystem::path file = folder_ / kSaveFile;
    try {
        Preferences preferences = Preferences::Open(file);
        if (lockError_ != 0) throw CannotSave(folder_, Reason(lockError_));
        return preferences;
    } catch (const Preferences::OpenError& error) {
        if (!error.damaged) throw CannotSave(folder_, WhyNotWritable(folder_, file, error.what()));
        throw std::runtime_error("无法读取存档 " + file.string() + "（" + error.what() +
                                 "）。它没有被改动：请恢复它，或把它移走以重新开始。");
    }
}
