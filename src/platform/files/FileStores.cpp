#include "platform/files/FileStores.h"

#include <filesystem>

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

class FileStore final : public Store {
public:
    explicit FileStore(std::string path) : _path(std::move(path)) {
        std::error_code ignored;
        if (!fs::exists(_path, ignored)) return;
        if (auto record = readRecord(_path)) {
            _data = _written = std::move(*record);
            return;
        }
        logLine(_path + " is damaged; going on with its last good copy, if there is one");
        _damaged = true;
        _data = readRecord(backupPath()).value_or(Json::object());
        flush();
    }

    Json& data() override { return _data; }

    void flush() override try {
        if (!_damaged && _data == _written) return;
        if (_damaged) {
            setAside();
        } else {
            keepBackup();
        }
        replaceFile(_path, jsonText(_data) + "\n");
        _damaged = false;
        _written = _data;
    } catch (const std::system_error& error) {
        logLine("cannot save " + _path + ": " + error.code().message());
    }

private:
    std::string backupPath() const { return _path + ".bak"; }

    void setAside() {
        if (_setAside) return;
        const auto aside = [this](int number) { return _path + ".damaged-" + std::to_string(number); };
        int number = 1;
        while (fs::exists(aside(number))) ++number;
        std::error_code noLinks;
        fs::create_hard_link(_path, aside(number), noLinks);
        if (noLinks) fs::rename(_path, aside(number));
        _setAside = true;
    }

    /// A second name for the present file costs no space, so it works on a full disk. Where there are no
    /// hard links the save goes on without one.
    void keepBackup() const {
        const std::string link = backupPath() + ".new";
        std::error_code error;
        fs::remove(link, error);
        fs::create_hard_link(_path, link, error);
        if (!error) fs::rename(link, backupPath(), error);
    }

    std::string _path;
    Json _data = Json::object();
    Json _written = Json::object();
    bool _damaged = false;
    bool _setAside = false;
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
