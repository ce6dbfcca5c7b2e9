/*
 * Rates a served customer, partly at random, and words a waiting time for display.
 */
#include "game/rules/Verdict.h"

#include <algorithm>
#include <cmath>

namespace zest {
namespace {

int percentLess(double loss) {
    return std::clamp(static_cast<int>(std::lround(100 - loss)), 0, 100);
}

}  // namespace

Verdict judge(const Service& service, Random& random) {
    Verdict verdict;
    // Each mistake costs a payer 8 to 10 points, so three at a draw of 9 leave 73.
    verdict.happiness =
        service.paid ? percentLess(random.between(8, 10) * service.mistakes) : random.between(30, 45);
    verdict.remark = service.paid ? random.between(1, 6) : random.between(7, 9);
    // The divisor is at least 1, so an empty order cannot divide by zero; 1 mistake in 4 items
    // gives 75.
    verdict.accuracy = service.timedOut
                           ? random.between(15, 25)
                           : percentLess(100.0 * service.mistakes / std::max(service.orderedItems, 1));
    return verdict;
}

std::string formatWait(Duration wait) {
    const long hundredths = std::lround(wait.count() * 100);
    // Zero falls through to "0.0 s", and 0.996 s rounds to 100 here and reads "1.0 s".
    if (hundredths > 0 && hundredths < 100) {
        return (hundredths < 10 ? "0.0" : "0.") + std::to_string(hundredths) + " s";
    }
    const long tenths = std::lround(wait.count() * 10);
    if (tenths < 100) return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    return std::to_string(std::lround(wait.count())) + " s";
}

}  // namespace zest
