#pragma once

#include "support/Cook.h"
#include "support/GameTest.h"

namespace zest {

/// The game with every station open at level 1 and coins to spare, and a cook to play a level.
class StationTest : public GameTest {
protected:
    static constexpr int kRichPlayer = 50'000;

    /// Starts the game from such a save, as changed by `edit`, and enters the station.
    void startAt(Station station, const SaveEdit& edit = {});
    /// The same, on the station's first visit.
    void startTutorialAt(Station station);
    /// Waits for a level that is being loaded.
    void awaitLevel();

    Cook cook{player};
};

/// How one station makes whatever its ticket asks for, without a mistake. It need not press Done.
struct Recipe {
    Station station;
    int fullPay;  // at station level 1
    void (*make)(Cook& cook);
    /// The most that a customer may ask for at once, or that the dish can hold, in the order that `make`
    /// takes it.
    ItemCodes fullest;
    /// The least share of each part's own pixels that must show on that dish for a player to make it out.
    double leastShown = 0.1;
    /// Dishes that customers do ask for, in the order that `make` takes them: together they give each item
    /// the neighbours that hide it most, or they are all that can be ordered. A dish beyond any order that a
    /// player may serve belongs here too, where only it lays some items on each other.
    std::vector<ItemCodes> ordered = {};
    /// The least share of each part's own pixels that must show on those.
    double leastOrderedShown = 0.4;
};

/// What holds at every station. Each station's tests sign it up:
///     INSTANTIATE_TEST_SUITE_P(Food, EveryStation,
///                              testing::Values(Recipe{Station::Food, 30, makeOrder, {kBun, kPatty, ...}}));
class EveryStation : public StationTest, public testing::WithParamInterface<Recipe> {
protected:
    void expectEachPartShowsOf(const ItemCodes& dish, double leastShown);
};

/// The codes of each list in turn.
inline ItemCodes allOf(std::initializer_list<ItemCodes> lists) {
    ItemCodes all;
    for (const ItemCodes& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

/// The first few codes of a group.
inline ItemCodes firstOf(ItemGroup group, int count) {
    return ItemGroup{group.first, group.first + count - 1}.codes();
}

inline void PrintTo(const Recipe& recipe, std::ostream* out) {
    *out << keyOf(recipe.station);
}

}  // namespace zest
