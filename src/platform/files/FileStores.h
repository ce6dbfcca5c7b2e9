#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Stores.h"

namespace zest {

/// Keeps each store as `<folder>/<name>.json`, with its last good copy beside it as `.json.bak`.
///
/// A flush that is cut short leaves the old file or the new one, whole. A file that cannot be read, or is
/// missing, gives way to the last good copy. Whatever cannot be read, at either name, is set aside as
/// `.json.damaged-N` before anything takes its place, so a fresh start never replaces what the player had.
///
/// A link at a store's name says where the player keeps it: the store is read and written there, with its
/// last good copy beside it, also while that file is missing.
class FileStores final : public Stores {
public:
    using Warn = std::function<void(const std::string& line)>;

    /// `warn` hears, once for each store, that it could not be saved.
    explicit FileStores(std::string folder, Warn warn = logWarning)
        : _folder(std::move(folder)), _warn(std::move(warn)) {}

    Store& open(const std::string& name) override;
    void flushAll() override;

private:
    std::string _folder;
    Warn _warn;
    std::map<std::string, std::unique_ptr<Store>> _stores;
};

}  // namespace zest
