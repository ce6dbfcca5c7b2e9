#include "engine/core/JsonText.h"

namespace zest {

std::optional<Json> parseJsonObject(std::string_view text) {
    constexpr int kDeepest = 32;
    bool tooDeep = false;
    const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep;
    };
    Json value = Json::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || !value.is_object()) return std::nullopt;
    return value;
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zest
