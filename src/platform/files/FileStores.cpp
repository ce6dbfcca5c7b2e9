#include "platform/files/FileStores.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/JsonText.h"
#include "engine/core/Reason.h"
#include "platform/files/WholeFiles.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestStore = 16 << 20;
/// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

std::optional<Json> readRecord(const std::string& path) {
    const auto text = readFile(path, kLargestStore);
    return text ? parseJsonObject(*text) : std::nullopt;
}

/// Why a store file gives no record, to follow its name.
std::string faultOf(const std::string& path) {
    const FileContents contents = readWholeFile(path, kLargestStore);
    return contents.bytes ? "is damaged" : contents.fault;
}

fs::file_type typeOf(const fs::path& path) {
    std::error_code unknown;
    return fs::symlink_status(path, unknown).type();
}

/// Something has this name, be it only a link to a disk that is not there.
bool taken(const std::string& path) {
    return typeOf(path) != fs::file_type::not_found;
}

/// The same entry of a folder under two names, a link itself rather than what it points to.
bool sameEntry(const std::string& one, const std::string& other) {
    struct stat first {
    }, second{};
    return ::lstat(one.c_str(), &first) == 0 && ::lstat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Where a store lives.
struct Home {
    /// What is read and written.
    std::string file;
    /// The store's own name, when a link there leads to `file`.
    std::string link;

    bool linked() const { return !link.empty(); }
};

/// A link at the store's name is the player's choice of where it lives: it is followed, through any links
/// after it, to the file that it names, also while that file is missing, as on a disk that is not plugged
/// in. A link that can never lead to a file (to a folder or a device, or round in a loop) is no way to a
/// store, and the store lives at its own name.
Home findHome(const std::string& name) {
    fs::path at = name;
    for (int links = 0; links < kMostLinks && typeOf(at) == fs::file_type::symlink; ++links) {
        std::error_code unreadable;
        const fs::path target = fs::read_symlink(at, unreadable);
        if (unreadable) return {name};
        at = at.parent_path() / target;
    }
    switch (typeOf(at)) {
        case fs::file_type::regular:
        case fs::file_type::not_found:
        case fs::file_type::none: return at == name ? Home{name} : Home{at, name};
        default: return {name};
    }
}

/// Something has this name and gives no record, so it is kept for the player rather than written over.
bool isDamage(const std::string& path) {
    return taken(path) && !readRecord(path);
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
    FileStore(const std::string& name, const FileStores::Warn& warn) : _home(findHome(name)), _warn(warn) {
        removeLeftDrafts(file());
        removeLeftDrafts(backupPath());
        if (auto record = readRecord(file())) {
            _data = _written = std::move(*record);
            return;
        }
        if (_home.linked() || taken(file()) || taken(backupPath())) recover();
    }

    Json& data() override { return _data; }

    void flush() override try {
        if (!_recovering && _data == _written) return;
        // After a recovery, the copy that play went on from takes the file's place. A save that has turned up
        // there since, as on a disk plugged in again, is newer than that copy, and the next start plays it.
        if (_recovering && readRecord(file())) throw std::system_error(EEXIST, std::generic_category());
        // A save damaged since it was written is no good copy.
        const bool keepsACopy = !_recovering && !isDamage(file());
        for (const std::string& path : {file(), backupPath()}) {
            if (isDamage(path)) setAside(path);
        }
        if (keepsACopy) keepBackup();
        // The game's own folder may be made again; a folder that a link leads to is the player's affair.
        if (!_home.linked()) fs::create_directories(fs::path(file()).parent_path());
        replaceFile(file(), jsonText(_data) + "\n");
        _recovering = false;
        _written = _data;
    } catch (const std::system_error& error) {
        // Every flush after the first that fails would only say it again.
        if (std::exchange(_failed, true)) return;
        _warn("cannot save " + file() + " (" + reasonOf(error.code().value()) +
              "), so progress will not be saved");
    }

private:
    const std::string& file() const { return _home.file; }
    std::string backupPath() const { return file() + ".bak"; }

    /// Beside the file first, as saves keep it; then beside the link, where it stays when the player moves
    /// only the file.
    std::vector<std::string> lastGoodCopies() const {
        if (!_home.linked()) return {backupPath()};
        return {backupPath(), _home.link + ".bak"};
    }

    std::string whatIsWrong() const {
        const std::string fault = faultOf(file());
        return _home.linked() ? _home.link + " leads to " + file() + ", which " + fault
                              : file() + " " + fault;
    }

    /// The file is unreadable or gone, as when it was a link to a disk that is unplugged. Play goes on from
    /// the last good copy, and nothing that cannot be read is written over: it is kept for the player.
    void recover() {
        std::optional<Json> copy;
        std::string from;
        for (const std::string& candidate : lastGoodCopies()) {
            if ((copy = readRecord(candidate))) {
                from = candidate;
                break;
            }
        }
        logLine(whatIsWrong() + (copy ? "; going on with its last good copy, " + from
                                      : "; with no last good copy that can be read, it starts empty"));
        _data = copy.value_or(Json::object());
        _recovering = true;
        flush();
    }

    /// Gives what has the name `path` a name of its own, `.json.damaged-N`. Where hard links allow, the old
    /// name keeps it too until a later write replaces it, so that where that write fails, as on a full disk,
    /// the next run finds it kept already.
    void setAside(const std::string& path) const {
        const auto aside = [this](int number) { return file() + ".damaged-" + std::to_string(number); };
        int number = 1;
        // Throws where it cannot tell, as in a folder that cannot be entered.
        for (; fs::symlink_status(aside(number)).type() != fs::file_type::not_found; ++number) {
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
    /// hard links the save goes on without one. After a save cut short between its two steps, the last good
    /// copy is the present file already.
    void keepBackup() const {
        if (sameEntry(file(), backupPath())) return;
        if (const auto link = secondName(file(), backupPath())) {
            std::error_code error;
            fs::rename(*link, backupPath(), error);
            if (error) fs::remove(*link, error);
        }
    }

    Home _home;
    const FileStores::Warn& _warn;
    Json _data = Json::object();
    Json _written = Json::object();
    /// Until the first write after a recovery.
    bool _recovering = false;
    /// A flush has failed in this run.
    bool _failed = false;
};

}  // namespace

Store& FileStores::open(const std::string& name) {
    auto& store = _stores[name];
    if (!store) store = std::make_unique<FileStore>(_folder + "/" + safeFileName(name) + ".json", _warn);
    return *store;
}

void FileStores::flushAll() {
    for (const auto& [name, store] : _stores) store->flush();
}

}  // namespace zest
