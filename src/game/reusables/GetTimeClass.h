#pragma once

#include <string>

#include "engine/core/Time.h"

namespace zest {

/// The time between two dates, in whole parts. Each part is cut towards zero and has the sign of the span,
/// which is negative when the device's clock was set back.
class GetTimeClass {
public:
    static constexpr GetTimeClass fromDates(Date start, Date end) { return GetTimeClass{end - start}; }

    constexpr int days() const { return static_cast<int>(_span / 24h); }
    constexpr int hours() const { return static_cast<int>(_span / 1h % 24); }
    constexpr int minutes() const { return static_cast<int>(_span / 1min % 60); }
    constexpr int seconds() const { return static_cast<int>(_span / 1s % 60); }

private:
    constexpr explicit GetTimeClass(std::chrono::milliseconds span) : _span(span) {}

    std::chrono::milliseconds _span;
};

/// A part of a time as a clock shows it: "07".
inline std::string twoDigits(long number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace zest
