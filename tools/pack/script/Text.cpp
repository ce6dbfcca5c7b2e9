/*
 * Holds the text pieces on which the reading of lines, words, loops and values rests. Functions
 * that return a view point into the caller's text, which must outlive the result; the others make
 * copies. split() minds quotes, brackets and backslashes, and toCall() uses it for arguments.
 * Numbers go through asNumber(), which returns nothing where toNumber() and toWhole() throw.
 */
#include "pack/script/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "pack/Problems.h"

namespace zest::pack {

std::string_view trimmed(std::string_view text) {
    // The carriage return is here so that lines ending in CR LF read like those ending in LF.
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string unquoted(std::string_view text) {
    const bool inQuotes = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(inQuotes ? text.substr(1, text.size() - 2) : text);
}

std::string cited(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string_view leadingName(std::string_view text) {
    // isalnum() is undefined for a negative char, hence the unsigned parameter.
    const auto inName = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    return {text.begin(), std::ranges::find_if_not(text, inName)};
}

// Empty pieces are kept: `a,,b` gives three pieces, and an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    bool inQuotes = false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (c == '(' || c == ')')) {
            depth += c == '(' ? 1 : -1;
        } else if (!inQuotes && depth == 0 && c == separator) {
            pieces.emplace_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (inQuotes) throw Mistake("a quote is not closed");
    if (depth != 0) throw Mistake("the brackets do not match");
    pieces.emplace_back(trimmed(text.substr(start)));
    return pieces;
}

std::optional<double> asNumber(std::string_view text) {
    // A minus sign written before a value that turns out negative cancels its sign.
    if (text.starts_with("--")) text.remove_prefix(2);
    // from_chars() takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so `12px` is no number. Neither are `inf` and `nan`, though
    // from_chars() accepts them.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = asNumber(text)) return *number;
    throw Mistake(cited(text) + " is not a number");
}

int toWhole(std::string_view text) {
    constexpr double kLargest = 1e6;
    const double number = toNumber(text);
    // Checked before rounding, so that the result fits an int. A half goes away from zero: 2.5
    // gives 3 and -2.5 gives -3.
    if (std::abs(number) > kLargest) throw Mistake(cited(text) + " is too large");
    return static_cast<int>(std::lround(number));
}

std::string printed(double number) {
    std::string text = std::to_string(number);
    // to_string() writes six decimals, so 1.5 loses five zeros, while 100 becomes `100.`, as the
    // point shields the zeros before it. A tiny negative number ends as -0 and loses its sign
    // below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

Assignment toAssignment(std::string_view text) {
    const std::string_view name = leadingName(text);
    const std::string_view rest = trimmed(text.substr(name.size()));
    if (name.empty() || !rest.starts_with('=')) return {"", std::string(text)};
    return {std::string(name), std::string(trimmed(rest.substr(1)))};
}

Call toCall(std::string_view text) {
    Call call{std::string(leadingName(text)), {}};
    const std::string_view rest = trimmed(text.substr(call.name.size()));
    if (call.name.empty() || !(rest.empty() || (rest.starts_with('(') && rest.ends_with(')')))) {
        throw Mistake(cited(text) + " is not NAME or NAME(arguments)");
    }
    // `f()` must not reach split(), which would give it one empty argument.
    if (rest.size() > 2) call.arguments = split(rest.substr(1, rest.size() - 2), ',');
    return call;
}

}  // namespace zest::pack
