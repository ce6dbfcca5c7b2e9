/*
 * Maps a pack file into memory and goes through its bytes in portions until the whole can be
 * parsed. The constructor does not throw when mapping fails but records the reason, which the
 * first `read` throws with the path in front. The parser gets the mapping as a shared owner, so a
 * pack can go on using it after its reader has gone. A list shared by all readers tracks the
 * living mappings, so that their pages can be dropped together.
 */
#include "engine/library/PackFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "engine/core/Reason.h"

namespace zest {
namespace {

constexpr std::size_t kPage = 4096;

struct Mapped {
    // Weak, so that being on the list does not keep a file mapped.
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
    if (file < 0) {
        _fault = errno == ENOENT ? "it is missing" : "it cannot be read: " + reasonOf(errno);
        return;
    }
    struct stat status {};
    fstat(file, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    void* start = S_ISREG(status.st_mode) && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0)
                                                      : MAP_FAILED;
    if (start != MAP_FAILED) {
        // The deleter carries the size because `munmap` needs it.
        _mapping = std::shared_ptr<const void>(
            start, [size](const void* mapped) { munmap(const_cast<void*>(mapped), size); });
        _bytes = {static_cast<const char*>(start), size};
        // Entries whose mapping has gone are dropped here, so the list does not grow with every
        // load.
        std::erase_if(mappedPacks(), [](const Mapped& mapped) { return mapped.start.expired(); });
        mappedPacks().push_back({_mapping, size});
    } else {
        _fault = S_ISDIR(status.st_mode) ? "it is a folder"
                 : size == 0             ? "it is empty"
                                         : "it cannot be read: " + reasonOf(errno);
    }
    // A mapping stays valid after its descriptor is closed.
    close(file);
}

std::shared_ptr<const Pack> PackFile::read(std::size_t most) try {
    if (!_mapping) throw std::runtime_error(_fault);
    // `madvise` takes only a page-aligned start: with 5000 bytes read so far, this gives 4096.
    const std::size_t from = _read / kPage * kPage;
    // Limiting by what is left, before adding, keeps the default `npos` from overflowing the sum.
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
