#pragma once

#include <filesystem>

#include "platform/io/Preferences.h"

// The folder that holds the player's progress, kept by one running game at a time: two copies on it
// would each overwrite what the other saved.
class DataFolder {
public:
    // Makes the folder when it is missing. Throws std::runtime_error, in words for the player, when
    // another copy of the game holds it or it cannot be made.
    static DataFolder Claim(const std::filesystem::path& folder);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    // Throws std::runtime_error, in words for the player, when the saved game is damaged or the
    // folder or the file cannot be written. The file is left as it is then.
    Preferences OpenPreferences() const;

private:
    DataFolder(std::filesystem::path folder, int lock, int lockError)
        : folder_(std::move(folder)), lock_(lock), lockError_(lockError) {}

    std::filesystem::path folder_;
    // An open file that this process holds a lock on. The system lets go of it when the process
    // ends, however it ends, so nothing stale is left behind.
    int lock_;
    // Why there is no lock file, when the folder refuses one; a damaged save is reported first.
    int lockError_;
};
