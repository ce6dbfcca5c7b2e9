#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zest {

/// Nothing if it cannot be read, or is longer than `sizeLimit`.
std::optional<std::string> readFile(const std::string& path, std::size_t sizeLimit);

/// Replaces the file atomically and durably, making its folder if need be. Throws `std::system_error`,
/// and the old file is then untouched.
void replaceFile(const std::string& path, std::string_view bytes);

/// A file name that stays in its folder whatever `name` holds, and differs for different names.
std::string safeFileName(std::string_view name);

}  // namespace zest
