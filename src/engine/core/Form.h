#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zest {

/// The fields of a web form or of a query, by name.
using Form = std::map<std::string, std::string>;

inline constexpr const char* kFormType = "application/x-www-form-urlencoded";

/// "name=value&...", percent-encoded.
std::string encodeForm(const Form& form);
/// Nothing if the text is not of that shape.
std::optional<Form> decodeForm(std::string_view text);

}  // namespace zest
