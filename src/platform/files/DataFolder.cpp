/*
 * Picks the default folder for saves, and locks the folder in use for as long as a
 * `DataFolderLock` lives. A lock held by another copy throws, while a folder that cannot be
 * written only brings a warning.
 */
#include "platform/files/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Reason.h"

namespace zest {

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, as the XDG rules ask.
    if (data && data[0] == '/') return std::string(data) + "/zestoria";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zestoria";
}

DataFolderLock::DataFolderLock(const std::string& folder,
                               const std::function<void(const std::string& line)>& warn) {
    std::error_code ignored;
    // A failure here needs no check, as `open` or `access` below then gives the reason.
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw std::runtime_error("another copy of the game is using " + folder);
    }
    // A folder that can be written but not listed cannot be locked, and the game plays on there unlocked.
    int fault = _descriptor < 0 && errno != EACCES ? errno : 0;
    if (fault == 0 && access(folder.c_str(), W_OK | X_OK) != 0) fault = errno;
    if (fault != 0)
        warn("cannot write to " + folder + " (" + reasonOf(fault) + "), so progress will not be saved");
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace zest
