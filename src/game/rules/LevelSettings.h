#pragma once

#include <string_view>

#include "engine/core/Time.h"
#include "game/rules/Pay.h"
#include "game/rules/Stations.h"

namespace zest {

/// Whether the doneness of a dish counts.
enum class PayFamily { Cooked, Plain };

/// What sets one station's level apart from the others', besides its items and machines.
struct LevelSettings {
    std::string_view name;  // in the scene's name and in the screen view
    PayFamily payFamily;
    /// Short orders: the customers wait less and pay less, and a fixed sum during the first guided run.
    bool quickService;
    std::string_view taskName;  // in the kind of the task that counts its customers, if there is one
    double usedAlpha = 0.6;     // of a shelf item that is on the dish already
};

const LevelSettings& levelSettings(Station station);

Duration patienceAt(Station station, int stationLevel);

/// What a customer's pay depends on.
struct Serving {
    Station station;
    int stationLevel;
    int mistakes;
    bool cooked;
    bool firstGame;
};

Pay payFor(const Serving& serving);

/// Whether a task of `kind` counts the customers of `station`.
bool countsCustomers(std::string_view kind, Station station);

}  // namespace zest
