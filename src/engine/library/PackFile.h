#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/library/Pack.h"

namespace zest {

/// Reads a module's pack from disk, a piece at a time.
class PackFile {
public:
    PackFile(const std::string& folder, std::string_view module);

    /// Reads up to `most` more bytes, and gives the pack once it has them all. Throws one clear line if the
    /// file is missing or damaged.
    std::shared_ptr<const Pack> read(std::size_t most = std::string::npos);
    double shareRead() const { return static_cast<double>(_bytes.size()) / static_cast<double>(_size); }

private:
    std::string _path;
    std::ifstream _file;
    std::size_t _size = 0;
    std::string _bytes;
};

}  // namespace zest
