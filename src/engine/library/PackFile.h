#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/library/Pack.h"

namespace zest {

/// Reads a module's pack from disk, a piece at a time. The file is mapped, not copied: the pack's pictures,
/// sounds and files lie in it.
class PackFile {
public:
    PackFile(const std::string& folder, std::string_view module);

    /// Reads up to `most` more bytes, and gives the pack once it has them all. Throws one clear line if the
    /// file is missing or damaged.
    std::shared_ptr<const Pack> read(std::size_t most = std::string::npos);
    double shareRead() const;

    /// Unmaps the pages of every pack that is still loaded; those that are used again come back from the
    /// system's cache of the file. Only on the main thread.
    static void releasePages();

private:
    std::string _path;
    std::string _fault;  // why there is no mapping
    std::shared_ptr<const void> _mapping;
    std::string_view _bytes;
    std::size_t _read = 0;
};

}  // namespace zest
