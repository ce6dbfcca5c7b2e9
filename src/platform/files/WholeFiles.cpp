#include "platform/files/WholeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Hash.h"
#include "engine/core/Reason.h"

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

    std::size_t size() const {
        struct stat status {};
        checked(::fstat(_number, &status));
        if (S_ISDIR(status.st_mode)) throw std::system_error(EISDIR, std::generic_category());
        return static_cast<std::size_t>(status.st_size);
    }

    std::string read(std::size_t size) const {
        std::string bytes(size, '\0');
        std::size_t done = 0;
        while (done < size) {
            const long got = checked(::read(_number, bytes.data() + done, size - done));
            if (got == 0) break;  // it has shrunk since
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(checked(::write(_number, bytes.data(), bytes.size())));
    }
    void sync() const { checked(::fsync(_number)); }

private:
    int _number;
};

}  // namespace

FileContents readWholeFile(const std::string& path, std::size_t sizeLimit) try {
    const Descriptor file{path, O_RDONLY};
    const std::size_t size = file.size();
    if (size > sizeLimit) return {.fault = "is larger than " + std::to_string(sizeLimit >> 20) + " MiB"};
    return {.bytes = file.read(size)};
} catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return {.fault = "does not exist"};
    if (error.code() == std::errc::is_a_directory) return {.fault = "is a folder"};
    return {.fault = "cannot be read: " + reasonOf(error.code().value())};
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
