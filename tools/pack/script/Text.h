#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small pieces that lines of a clip file are made of. Whatever cannot be read throws a `Mistake`.

namespace zest::pack {

std::string_view trimmed(std::string_view text);
/// Without the double quotes around it, if it has any.
std::string unquoted(std::string_view text);
/// In quotes, for a message.
std::string cited(std::string_view text);
/// The letters, digits and underscores that `text` begins with.
std::string_view leadingName(std::string_view text);

/// Splits at each `separator` that is outside quotes and brackets, and trims the pieces.
std::vector<std::string> split(std::string_view text, char separator);

std::optional<double> asNumber(std::string_view text);
double toNumber(std::string_view text);
int toWhole(std::string_view text);
/// Without trailing zeros.
std::string printed(double number);

/// `name = value`; the name is empty where the text does not begin that way.
struct Assignment {
    std::string name;
    std::string value;
};
Assignment toAssignment(std::string_view text);

/// `name` or `name(a, b)`. The arguments keep their quotes.
struct Call {
    std::string name;
    std::vector<std::string> arguments;
};
Call toCall(std::string_view text);

}  // namespace zest::pack
