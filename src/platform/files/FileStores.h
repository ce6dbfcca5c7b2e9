#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/Stores.h"

namespace zest {

/// Keeps each store as `<folder>/<name>.json`, with its last good copy beside it as `.json.bak`.
///
/// A flush that is cut short leaves the old file or the new one, whole. A file that cannot be read, or is
/// missing, gives way to the last good copy. Whatever cannot be read, at either name, is set aside as
/// `.json.damaged-N` before anything takes its place, so a fresh start never replaces what the player had.
class FileStores final : public Stores {
public:
    explicit FileStores(std::string folder) : _folder(std::move(folder)) {}

    Store& open(const std::string& name) override;
    void flushAll() override;

private:
    std::string _folder;
    std::map<std::string, std::unique_ptr<Store>> _stores;
};

}  // namespace zest
