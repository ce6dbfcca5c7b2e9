#pragma once

#include <string>

namespace zest {

/// The game's folder in the user's XDG data folder.
std::string defaultDataFolder();

/// Keeps a second copy of the game out of a data folder, where the two would save over each other. The system
/// lets go of it however the process ends.
class DataFolderLock {
public:
    /// Makes the folder if need be, and gives `warn` a line if nothing can be saved in it. Throws if another
    /// copy has it.
    DataFolderLock(const std::string& folder, void (*warn)(const std::string& line));
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// The player has been warned that it cannot be written.
    bool unwritable() const { return _unwritable; }

private:
    int _descriptor = -1;
    bool _unwritable = false;
};

}  // namespace zest
