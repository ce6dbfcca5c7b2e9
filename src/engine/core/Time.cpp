/*
 * Turns calendar dates into ISO 8601 text and back, and finds their day of the month, all in UTC.
 * Reading checks the shape of the text before it converts a digit, then the ranges, and gives
 * nothing for text that fails either check.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdio>

namespace zest {
namespace {

using namespace std::chrono;

// A '0' in the pattern stands for any digit, other characters for themselves. Text of another
// length never fits.
bool fits(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern, [](char c, char wanted) {
        return wanted == '0' ? c >= '0' && c <= '9' : c == wanted;
    });
}

}  // namespace

std::string formatDate(Date date) {
    const year_month_day calendar{floor<days>(date)};
    // floor rounds down even before 1970, so the time of day is never negative: one millisecond
    // before the epoch gives 23:59:59.999.
    const hh_mm_ss clock{date - floor<days>(date)};
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int{calendar.year()},
                  unsigned{calendar.month()}, unsigned{calendar.day()},
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

std::optional<Date> parseDate(std::string_view text) {
    const bool precise = fits(text, "0000-00-00T00:00:00.000Z");
    if (!precise && !fits(text, "0000-00-00T00:00:00Z")) return std::nullopt;

    const auto number = [text](int from, int digits) {
        return std::stoi(std::string(text.substr(from, digits)));
    };
    const year_month_day calendar = year{number(0, 4)} / number(5, 2) / number(8, 2);
    const hours hour{number(11, 2)};
    const minutes minute{number(14, 2)};
    const seconds second{number(17, 2)};
    // The pattern lets month 13 or 30 February through, and ok() turns them down. Second 60 is
    // refused too.
    if (!calendar.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return sys_days{calendar} + hour + minute + second + milliseconds{precise ? number(20, 3) : 0};
}

int dayOfMonth(Date date) {
    return static_cast<int>(unsigned{year_month_day{floor<days>(date)}.day()});
}

}  // namespace zest
