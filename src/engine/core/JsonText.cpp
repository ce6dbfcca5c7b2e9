#include "engine/core/JsonText.h"

namespace zest {
namespace {

/// Counted here because the parser's own hook for it takes quadratic time over a long list of objects.
bool nestsTooDeep(std::string_view text) {
    constexpr int kDeepest = 32;
    int depth = 0;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') inQuotes = !inQuotes;
        if (!inQuotes) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kDeepest;
}

}  // namespace

std::optional<Json> parseJsonObject(std::string_view text) {
    if (nestsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) return std::nullopt;
    return value;
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zest
