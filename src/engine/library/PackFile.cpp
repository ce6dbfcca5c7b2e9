#include "engine/library/PackFile.h"

#include <filesystem>
#include <stdexcept>

namespace zest {

PackFile::PackFile(const std::string& folder, std::string_view module)
    : _path(folder + "/" + std::string(module) + ".pack"), _file(_path, std::ios::binary) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(_path, missing);
    if (!missing) _size = size;
    _bytes.reserve(_size);
}

std::shared_ptr<const Pack> PackFile::read(std::size_t most) try {
    const std::size_t had = _bytes.size();
    const std::size_t count = std::min(most, _size - had);
    _bytes.resize(had + count);
    if (!_file.read(_bytes.data() + had, static_cast<std::streamsize>(count))) {
        throw std::runtime_error("it is missing or unreadable");
    }
    return _bytes.size() < _size ? nullptr : std::make_shared<const Pack>(readPack(_bytes));
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot load " + _path + ": " + error.what());
}

}  // namespace zest
