#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zest::pack {

std::optional<std::string> readIfThere(const std::filesystem::path& path);
/// Throws a `Mistake` if there is no such file.
std::string readAsset(const std::filesystem::path& path);
/// Another process sees the old file or the new one, whole. A file that holds these bytes is left untouched.
void replaceIfChanged(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zest::pack
