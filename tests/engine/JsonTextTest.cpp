#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

TEST(JsonText, OnlyBracketsOutsideTextCountAsNesting) {
    const std::string opening(40, '[');
    const std::string closing(40, ']');
    EXPECT_TRUE(parseJsonObject(R"({"a":"\")" + opening + R"("})"));
    EXPECT_FALSE(parseJsonObject(R"({"a":")" + closing + R"(\\","b":)" + opening + closing + "}"));
}

// In quadratic time this would outlast the limit on a test.
TEST(JsonText, AReplyFullOfSmallObjectsDoesNotStallTheGame) {
    std::string text = R"({"a":[{})";
    while (text.size() < 1'000'000) text += ",{}";
    EXPECT_TRUE(parseJsonObject(text + "]}"));
}

}  // namespace
}  // namespace zest
