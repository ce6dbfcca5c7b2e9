/*
 * Reads whole files and writes results by way of a draft.
 */
#include "pack/Files.h"

#include <fstream>
#include <random>

#include "pack/Problems.h"

namespace zest::pack {

std::optional<std::string> readIfThere(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string readAsset(const std::filesystem::path& path) {
    if (auto bytes = readIfThere(path)) return std::move(*bytes);
    throw Mistake("there is no file " + path.string());
}

void replaceIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    // An absent file compares unequal even to empty bytes, so it still gets written.
    if (readIfThere(path) == bytes) return;
    std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's folder, so the rename stays within one file system.
    const std::string draft = path.string() + "." + std::to_string(std::random_device{}());
    // The flush brings a failed write to light before the rename replaces the old file.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + draft);
    }
    std::filesystem::rename(draft, path);
}

}  // namespace zest::pack
