/*
 * Holds the fixed settings of the stations and works out from them a customer's patience and pay.
 * Quick-service stations use one table of terms and the others a second; mistakes and doneness
 * then reduce the full pay.
 */
#include "game/rules/LevelSettings.h"

#include <string>

namespace zest {
namespace {

using enum PayFamily;

// Rows follow the order of `Station`, whose index picks the row.
constexpr std::array<LevelSettings, kStationCount> kSettings{{
    {"Food", Cooked, true, "Fast Food", 0.7},
    {"Coffee", Plain, false, "Coffee Shop"},
    {"Pizza", Cooked, false, "Pizza"},
    {"Waffle", Cooked, false, "Waffle"},
    {"Pancakes", Cooked, false, "Pancakes"},
    {"Lemonade", Plain, false, ""},
    {"Donuts", Cooked, false, ""},
    {"Cakes", Cooked, false, ""},
    {"Seafood", Cooked, true, "", 0.7},
    {"Icecream", Cooked, false, ""},
}};

/// What a perfect dish earns and how long its customer waits, by station level.
struct Terms {
    // Level 1 is at index 0, so a locked station, at level 0, has no terms and the checked lookup
    // throws.
    std::array<int, kTopStationLevel> coins;
    std::array<Duration, kTopStationLevel> patience;
};

constexpr Terms kQuickTerms{{30, 50, 70, 90, 100}, {50s, 55s, 60s, 65s, 70s}};
constexpr Terms kUsualTerms{{40, 60, 80, 100, 120}, {150s, 155s, 160s, 165s, 170s}};

const Terms& termsOf(Station station) {
    return levelSettings(station).quickService ? kQuickTerms : kUsualTerms;
}

}  // namespace

const LevelSettings& levelSettings(Station station) {
    return kSettings.at(indexOf(station));
}

Duration patienceAt(Station station, int stationLevel) {
    return termsOf(station).patience.at(stationLevel - 1);
}

Pay payFor(const Serving& serving) {
    const LevelSettings& settings = levelSettings(serving.station);
    if (serving.firstGame && settings.quickService) return kFirstGamePay;

    // A cooked pizza at station level 2 with one mistake has a full pay of 60, and brings 50 coins
    // and 3 xp.
    const int fullPay = termsOf(serving.station).coins.at(serving.stationLevel - 1);
    return settings.payFamily == Cooked ? cookedPay(fullPay, serving.mistakes, serving.cooked)
                                        : plainPay(fullPay, serving.mistakes);
}

bool countsCustomers(std::string_view kind, Station station) {
    const std::string name{levelSettings(station).taskName};
    // Without the check for an empty name, a station with no task would match the bare kind "
    // Customers".
    return !name.empty() && (kind == name + " Customer" || kind == name + " Customers");
}

}  // namespace zest
