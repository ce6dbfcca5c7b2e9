/*
 * Converts between a map of fields and percent-encoded text. Names and values are escaped
 * separately, so a '&' or '=' inside them cannot be taken for a separator. Decoding splits first
 * and unescapes afterwards for the same reason, and one malformed field rejects the whole text.
 */
#include "engine/core/Form.h"

#include <charconv>

namespace zest {
namespace {

constexpr bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view{"-._~"}.find(c) != std::string_view::npos;
}

std::string escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A plain char can be negative, which would spoil the digit indexes. Byte 0xE9 is 233, so
        // 233 / 16 = 14 and 233 % 16 = 9 give "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            escaped += c;
        } else {
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // Accepts '+' for a space, though `escape` writes "%20".
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Both characters must be hex digits. A cut-off "%4" stops after one, and "%G1" after
        // none.
        if (end - digits.data() != 2) return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

}  // namespace

std::string encodeForm(const Form& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        if (!text.empty()) text += '&';
        text += escape(name) + '=' + escape(value);
    }
    return text;
}

std::optional<Form> decodeForm(std::string_view text) {
    // If there is nothing but line breaks, the search gives npos, and npos + 1 wraps to 0: the
    // text becomes empty and yields an empty form.
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    Form form;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // Splits at the first '=', so "a=b=c" gives "a" the value "b=c".
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const auto name = unescape(field.substr(0, equals));
        const auto value = unescape(field.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        // The last of several equal names wins.
        form[*name] = *value;
        // The last field has no '&' after it, so the extra 1 is capped at what is left.
        text.remove_prefix(std::min(text.size(), field.size() + 1));
    }
    return form;
}

}  // namespace zest
