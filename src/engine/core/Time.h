#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zest {

using namespace std::chrono_literals;

/// A length of game time, or a moment counted from the app's start.
using Duration = std::chrono::duration<double>;
/// A reading of the device's calendar clock, which the player can move.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int kStepsPerSecond = 55;
inline constexpr Duration kStep{1.0 / kStepsPerSecond};

/// Whether `elapsed` has come to `length`, forgiving the rounding of summed steps.
constexpr bool reached(Duration elapsed, Duration length) {
    return elapsed + 1us >= length;
}

/// ISO 8601 in UTC with milliseconds: "2026-03-10T12:00:00.000Z".
std::string formatDate(Date date);
/// Reads that form, with or without the milliseconds.
std::optional<Date> parseDate(std::string_view text);

int dayOfMonth(Date date);

}  // namespace zest
