#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zest {

/// A whole file, or why it could not be read.
struct FileContents {
    std::optional<std::string> bytes;
    std::string fault;  // to follow the file's name, as "does not exist" or "is larger than 1 MiB"
};

/// Gives no bytes if the file is longer than `sizeLimit`, a whole number of MiB.
FileContents readWholeFile(const std::string& path, std::size_t sizeLimit);

/// For those who need no reason: nothing if it cannot be read, or is longer than `sizeLimit`.
inline std::optional<std::string> readFile(const std::string& path, std::size_t sizeLimit) {
    return readWholeFile(path, sizeLimit).bytes;
}

/// Replaces the file atomically and, where its folder can be synced, durably, in a folder that must be there.
/// It keeps the old file's permissions, and always the owner's right to read and write it. Throws
/// `std::system_error`, and the old file is then untouched. Its draft is a new file that nothing else in the
/// folder can stand in for; the drafts that earlier writes cut short have left of it go first.
void replaceFile(const std::string& path, std::string_view bytes);

/// Drafts of `path` are named `<path>.new-` and six letters or digits of their own.
inline constexpr std::string_view kDraftInfix = ".new-";
inline constexpr std::size_t kDraftMarkLength = 6;

/// Gives `make` draft names of `path` until one is free: it makes the draft there, exclusively, and gives 0
/// or the error number. Throws `std::system_error` for any failure but a name that is taken.
std::string makeDraft(const std::string& path, const std::function<int(const std::string& draft)>& make);

/// A new, empty file open for writing, only where nothing has the name yet: a link there is neither
/// followed nor replaced. Gives -1 and sets `errno` where it cannot.
int createDraft(const std::string& name);

/// Removes the drafts of `path` that a write cut short has left behind: plain files with names that
/// `makeDraft` gives, and nothing else.
void removeLeftDrafts(const std::string& path);

/// A file name that stays in its folder whatever `name` holds, and differs for different names.
std::string safeFileName(std::string_view name);

}  // namespace zest
