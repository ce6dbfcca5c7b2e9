#pragma once

#include <functional>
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
    DataFolderLock(const std::string& folder, const std::function<void(const std::string& line)>& warn);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace zest
