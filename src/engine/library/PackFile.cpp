#include "engine/library/PackFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace zest {
namespace {

constexpr std::size_t kPage = 4096;

}  // namespace

PackFile::PackFile(const std::string& folder, std::string_view module)
    : _path(folder + "/" + std::string(module) + ".pack") {
    const int file = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        if (start != MAP_FAILED) {
            _mapping = std::shared_ptr<const void>(
                start, [size](const void* mapped) { munmap(const_cast<void*>(mapped), size); });
            _bytes = {static_cast<const char*>(start), size};
        }
    }
    close(file);
}

std::shared_ptr<const Pack> PackFile::read(std::size_t most) try {
    if (!_mapping) throw std::runtime_error("it is missing or unreadable");
    const std::size_t from = _read / kPage * kPage;
    _read += std::min(most, _bytes.size() - _read);
    // The kernel reads those pages in from the disk now, rather than one by one as they are first used.
    madvise(const_cast<char*>(_bytes.data()) + from, _read - from, MADV_POPULATE_READ);
    return _read < _bytes.size() ? nullptr : std::make_shared<const Pack>(readPack(_mapping, _bytes));
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot load " + _path + ": " + error.what());
}

double PackFile::shareRead() const {
    return _bytes.empty() ? 0 : static_cast<double>(_read) / static_cast<double>(_bytes.size());
}

}  // namespace zest
