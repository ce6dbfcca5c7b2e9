#include "platform/files/WholeFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Hash.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

long checked(long result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : _number(static_cast<int>(checked(::open(path.c_str(), flags | O_CLOEXEC, 0600)))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(checked(::write(_number, bytes.data(), bytes.size())));
    }
    void sync() const { checked(::fsync(_number)); }

private:
    int _number;
};

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t sizeLimit) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > sizeLimit) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void replaceFile(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const std::string draft = path + ".new";
    const Descriptor file{draft, O_WRONLY | O_CREAT | O_TRUNC};
    file.write(bytes);
    file.sync();
    fs::rename(draft, path);
    Descriptor{folder, O_RDONLY | O_DIRECTORY}.sync();
}

std::string safeFileName(std::string_view name) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    constexpr std::size_t kLongest = 150;

    std::string safe;
    for (const char c : name) {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
        safe += kPlain.find(c) == std::string_view::npos ? std::string{escaped} : std::string{c};
    }
    if (safe.empty() || safe.size() > kLongest)
        return safe.substr(0, kLongest) + "~" + std::to_string(hashOf(name));
    return safe;
}

}  // namespace zest
