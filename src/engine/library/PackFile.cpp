#include "engine/library/PackFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace zest {
namespace {

constexpr std::size_t kPage = 4096;

struct Mapped {
    std::weak_ptr<const void> start;
    std::size_t size = 0;
};

std::vector<Mapped>& mappedPacks() {
    static std::vector<Mapped> packs;
    return packs;
}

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
            std::erase_if(mappedPacks(), [](const Mapped& mapped) { return mapped.start.expired(); });
            mappedPacks().push_back({_mapping, size});
        }
    }
    close(file);
}

std::shared_ptr<const Pack> PackFile::read(std::size_t most) try {
    if (!_mapping) throw std::runtime_error("it is missing or unreadable");
    const std::size_t from = _read / kPage * kPage;
    _read += std::min(most, _bytes.size() - _read);
    // The kernel reads those pages in from the disk now, rather than one by one as they are first used, but
    // they count as this process's memory only once they are used.
    madvise(const_cast<char*>(_bytes.data()) + from, _read - from, MADV_WILLNEED);
    return _read < _bytes.size() ? nullptr : std::make_shared<const Pack>(readPack(_mapping, _bytes));
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot load " + _path + ": " + error.what());
}

void PackFile::releasePages() {
    for (const Mapped& mapped : mappedPacks()) {
        // Mapped only for reading, these pages are the file's own, so nothing is lost.
        if (const std::shared_ptr<const void> start = mapped.start.lock()) {
            madvise(const_cast<void*>(start.get()), mapped.size, MADV_DONTNEED);
        }
    }
}

double PackFile::shareRead() const {
    return _bytes.empty() ? 0 : static_cast<double>(_read) / static_cast<double>(_bytes.size());
}

}  // namespace zest
