#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Stores.h"

namespace zest {

/// Reads outside input. Nothing unless it is one JSON object, nested no deeper than is safe to copy.
std::optional<Json> parseJsonObject(std::string_view text);

/// On one line. Bytes that are not UTF-8 are replaced rather than refused.
std::string jsonText(const Json& value);

}  // namespace zest
