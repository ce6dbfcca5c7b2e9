#include "platform/files/WholeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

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
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    struct stat status() const {
        struct stat status {};
        checked(::fstat(_number, &status));
        return status;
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
    void setMode(mode_t mode) const { checked(::fchmod(_number, mode)); }

private:
    int _number;
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// The six letters that set a draft apart from its file's other drafts.
std::string draftMark() {
    static std::mt19937 pick{std::random_device{}()};
    std::string mark(kDraftMarkLength, ' ');
    for (char& letter : mark) letter = kLetters[pick() % kLetters.size()];
    return mark;
}

}  // namespace

FileContents readWholeFile(const std::string& path, std::size_t sizeLimit) try {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer, for ever if none comes.
    const Descriptor file{path, O_RDONLY | O_NONBLOCK};
    const struct stat status = file.status();
    if (S_ISDIR(status.st_mode)) return {.fault = "is a folder"};
    // A pipe or a device has no end to read up to.
    if (!S_ISREG(status.st_mode)) return {.fault = "is not a file"};
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > sizeLimit) return {.fault = "is larger than " + std::to_string(sizeLimit >> 20) + " MiB"};
    return {.bytes = file.read(size)};
} catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return {.fault = "does not exist"};
    if (error.code() == std::errc::is_a_directory) return {.fault = "is a folder"};
    return {.fault = "cannot be read: " + reasonOf(error.code().value())};
}

std::string makeDraft(const std::string& path, const std::function<int(const std::string& draft)>& make) {
    for (;;) {
        std::string draft = path + std::string{kDraftInfix} + draftMark();
        const int error = make(draft);
        if (error == 0) return draft;
        if (error != EEXIST) throw std::system_error(error, std::generic_category());
    }
}

int createDraft(const std::string& name) {
    // Exclusive creation never follows a link, not even one that leads nowhere.
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void removeLeftDrafts(const std::string& path) {
    const fs::path file = fs::absolute(path);
    const std::string prefix = file.filename().string() + std::string{kDraftInfix};
    const auto isDraft = [&prefix](std::string_view name) {
        return name.size() == prefix.size() + kDraftMarkLength && name.starts_with(prefix) &&
               name.substr(prefix.size()).find_first_not_of(kLetters) == std::string_view::npos;
    };
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), unreadable)) {
        std::error_code gone;
        if (isDraft(entry.path().filename().string()) &&
            entry.symlink_status(gone).type() == fs::file_type::regular) {
            fs::remove(entry.path(), gone);
        }
    }
}

void replaceFile(const std::string& path, std::string_view bytes) {
    removeLeftDrafts(path);
    int number = -1;
    const std::string draft = makeDraft(path, [&number](const std::string& name) {
        number = createDraft(name);
        return number < 0 ? errno : 0;
    });
    try {
        const Descriptor file{number};
        // A file that its owner has opened to others, or closed to them, stays so; but what is written must
        // be read again, whatever the old file or the creation mask allowed.
        struct stat old {};
        const bool replaces = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
        file.setMode((replaces ? old.st_mode & 07777 : 0) | S_IRUSR | S_IWUSR);
        file.write(bytes);
        file.sync();
        fs::rename(draft, path);
    } catch (...) {
        std::error_code gone;
        fs::remove(draft, gone);
        throw;
    }
    // The file is in place now, so the write has happened whatever follows: a folder that cannot be opened,
    // say for want of the right to list it, or synced only leaves it to the system to keep the new name.
    if (const int folder =
            ::open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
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
