/*
 * Checks that escapes, plus signs and a final line break are decoded, and that one malformed part
 * refuses the whole text.
 */
#include "engine/core/Form.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

TEST(Form, DecodesWhatServersSendAndRefusesTheRest) {
    EXPECT_EQ(decodeForm("base=a.com%2fpics&filename=my+dish.png\r\n"),
              (Form{{"base", "a.com/pics"}, {"filename", "my dish.png"}}));
    // "%-1" would get past a number parser that accepts a sign.
    for (const char* text : {"<html>Not found</html>", "a=1&b", "a=%", "a=%4", "a=%zz", "a=%-1"}) {
        EXPECT_EQ(decodeForm(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zest
