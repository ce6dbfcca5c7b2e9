#pragma once

#include <array>
#include <span>

#include "game/rules/Stations.h"

namespace zest {

/// What stands between the player and one thing in the shop.
struct PriceMarker {
    enum class Kind { Coins, Owned, Video };

    /// What a video item costs while there is no video to watch.
    static constexpr int kInsteadOfVideo = 250;

    constexpr PriceMarker(int price) : coins(price) {}
    constexpr PriceMarker(Kind how) : kind(how), coins(how == Kind::Video ? kInsteadOfVideo : 0) {}

    constexpr bool owned() const { return kind == Kind::Owned; }
    constexpr bool video() const { return kind == Kind::Video; }

    Kind kind = Kind::Coins;
    int coins = 0;
};

enum class DecorationKind { Flowers, Statues, Floors };

/// By station level, from 1.
inline constexpr std::array<int, kTopStationLevel> kStationLevelPrices{1000, 3500, 4500, 6500, 7900};

/// A new player's markers for a station's items, in shelf order.
std::span<const PriceMarker> firstItemPrices(Station station);
/// A new player's markers for the designs of one kind.
std::span<const PriceMarker> firstDecorationPrices(DecorationKind kind);

inline int itemCount(Station station) {
    return static_cast<int>(firstItemPrices(station).size());
}

inline int designCount(DecorationKind kind) {
    return static_cast<int>(firstDecorationPrices(kind).size());
}

}  // namespace zest
