#include "platform/files/FileStores.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "platform/files/WholeFiles.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestStore = 16 << 20;

std::optional<Json> readRecord(const std::string& path) {
    const auto text = readFile(path, kLargestStore);
    return text ? parseJsonObject(*text) : std::nullopt;
}

fs::file_type typeOf(const std::string& path) {
    std::error_code unknown;
    return fs::symlink_status(path, unknown).type();
}

/// Something has this name, be it only a link to a disk that is not there.
bool taken(const std::string& path) {
    return typeOf(path) != fs::file_type::not_found;
}

/// A file or a link is simply replaced by the next copy; a folder, say, would stop every copy after it.
bool inTheWay(const std::string& path) {
    switch (typeOf(path)) {
        case fs::file_type::not_found:
        case fs::file_type::none:
        case fs::file_type::regular:
        case fs::file_type::symlink: return false;
        default: return true;
    }
}

/// The same entry of a folder under two names, a link itself rather than what it points to.
bool sameEntry(const std::string& one, const std::string& other) {
    struct stat first {
    }, second{};
    return ::lstat(one.c_str(), &first) == 0 && ::lstat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Where a store named `path` lives: the file that a working link of that name points to, as when the
/// player keeps it on another disk, or else that name itself.
std::string whereItLives(const std::string& path) {
    std::error_code unknown;
    if (typeOf(path) != fs::file_type::symlink) return path;
    const fs::path target = fs::canonical(path, unknown);
    return !unknown && fs::is_regular_file(target, unknown) ? target.string() : path;
}

/// A draft of `draftOf` that is a second name of `file`; none before the first save, or where the disk has
/// no hard links.
std::optional<std::string> secondName(const std::string& file, const std::string& draftOf) try {
    return makeDraft(draftOf, [&file](const std::string& name) {
        return ::link(file.c_str(), name.c_str()) == 0 ? 0 : errno;
    });
} catch (const std::system_error&) {
    return std::nullopt;
}

class FileStore final : public Store {
public:
    explicit FileStore(const std::string& path) : _path(whereItLives(path)) {
        removeLeftDrafts(_path);
        removeLeftDrafts(backupPath());
        if (auto record = readRecord(_path)) {
            _data = _written = std::move(*record);
            return;
        }
        if (taken(_path) || taken(backupPath())) recover();
    }

    Json& data() override { return _data; }

    void flush() override try {
        if (!_recovering && _data == _written) return;
        if (_recovering) {
            // The last good copy is what is written now, or was unreadable and goes aside with the rest.
            while (!_unreadable.empty()) {
                setAside(_unreadable.front());
                _unreadable.erase(_unreadable.begin());
            }
        } else {
            keepBackup();
        }
        replaceFile(_path, jsonText(_data) + "\n");
        _recovering = false;
        _written = _data;
    } catch (const std::system_error& error) {
        logLine("cannot save " + _path + ": " + error.code().message());
    }

private:
    std::string backupPath() const { return _path + ".bak"; }

    /// The file is unreadable or gone, as when it was a link to a disk that is unplugged. Play goes on from
    /// the last good copy, and nothing that cannot be read is written over: it is kept for the player.
    void recover() {
        const auto backup = readRecord(backupPath());
        std::error_code unknown;
        logLine(_path + (fs::exists(_path, unknown) ? " cannot be read" : " is missing") +
                (backup ? "; going on with its last good copy"
                        : "; with no last good copy that can be read, it starts empty"));
        if (taken(_path)) _unreadable.push_back(_path);
        if (!backup && taken(backupPath())) _unreadable.push_back(backupPath());
        _data = backup.value_or(Json::object());
        _recovering = true;
        flush();
    }

    /// Gives what has the name `path` a name of its own, `.json.damaged-N`, keeping the name taken until the
    /// next write replaces it where hard links allow. Where that write failed, as on a full disk, the next
    /// run finds it kept already.
    void setAside(const std::string& path) const {
        const auto aside = [this](int number) { return _path + ".damaged-" + std::to_string(number); };
        int number = 1;
        for (; taken(aside(number)); ++number) {
            if (sameEntry(path, aside(number))) {
                logLine(path + " is still kept as " + aside(number));
                return;
            }
        }
        std::error_code noLinks;
        fs::create_hard_link(path, aside(number), noLinks);
        if (noLinks) fs::rename(path, aside(number));
        logLine(path + " is kept as " + aside(number));
    }

    /// A second name for the present file costs no space, so it works on a full disk. Where there are no
    /// hard links the save goes on without one.
    void keepBackup() const try {
        if (inTheWay(backupPath())) setAside(backupPath());
        if (const auto link = secondName(_path, backupPath())) {
            std::error_code error;
            fs::rename(*link, backupPath(), error);
            if (error) fs::remove(*link, error);
        }
    } catch (const std::system_error& error) {
        logLine("cannot keep a last good copy of " + _path + ": " + error.code().message());
    }

    std::string _path;
    Json _data = Json::object();
    Json _written = Json::object();
    /// Until the first write after a recovery.
    bool _recovering = false;
    std::vector<std::string> _unreadable;
};

}  // namespace

Store& FileStores::open(const std::string& name) {
    auto& store = _stores[name];
    if (!store) store = std::make_unique<FileStore>(_folder + "/" + safeFileName(name) + ".json");
    return *store;
}

void FileStores::flushAll() {
    for (const auto& [name, store] : _stores) store->flush();
}

}  // namespace zest
