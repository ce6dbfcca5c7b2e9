#pragma once

#include <array>
#include <string_view>

namespace zest {

/// In the order of every per-station list. The first five stand on map 1, the rest on map 2.
enum class Station { Food, Coffee, Pizza, Waffle, Pancake, Lemonade, Donuts, Cakes, Seafood, Icecream };

inline constexpr int kStationCount = 10;
inline constexpr int kStationsPerMap = 5;
inline constexpr int kTopStationLevel = 5;  // 0 is locked

inline constexpr std::array<Station, kStationCount> kStations{
    Station::Food,     Station::Coffee, Station::Pizza, Station::Waffle,  Station::Pancake,
    Station::Lemonade, Station::Donuts, Station::Cakes, Station::Seafood, Station::Icecream};

/// An item's place on its station's shelf, counted from 1.
using ItemCode = int;

constexpr int indexOf(Station station) {
    return static_cast<int>(station);
}

/// Counted from 1: also the frame that shows the station in clips that have one for each.
constexpr int numberOf(Station station) {
    return indexOf(station) + 1;
}

constexpr int mapOf(Station station) {
    return indexOf(station) / kStationsPerMap + 1;
}

constexpr int otherMap(int map) {
    return map == 1 ? 2 : 1;
}

/// Its place on its map, 0 to 4.
constexpr int positionOf(Station station) {
    return indexOf(station) % kStationsPerMap;
}

constexpr Station stationAt(int map, int position) {
    return kStations.at((map - 1) * kStationsPerMap + position);
}

/// The word for it in the names of clips.
constexpr std::string_view keyOf(Station station) {
    constexpr std::array<std::string_view, kStationCount> kKeys{
        "food", "coffee", "pizza", "waffle", "pancake", "lemonade", "donuts", "cakes", "seafood", "icecream"};
    return kKeys.at(indexOf(station));
}

/// The player level from which it can be bought.
constexpr int playerLevelFor(Station station) {
    constexpr std::array<int, kStationCount> kLevels{1, 1, 5, 15, 20, 20, 25, 30, 35, 40};
    return kLevels.at(indexOf(station));
}

}  // namespace zest
