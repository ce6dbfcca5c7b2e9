/*
 * Makes a uniquely named temporary folder and reads, writes and lists files by names relative to
 * it.
 */
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zest {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "zestoria-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void ScratchFolder::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    // Replaces existing content; the temporary stream closes at the end of this statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ScratchFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> ScratchFolder::list(const std::string& name) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*this / name)) {
        names.push_back(entry.path().filename());
    }
    // Directory iteration has no set order.
    std::ranges::sort(names);
    return names;
}

}  // namespace zest
