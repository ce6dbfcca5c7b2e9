#pragma once

#include <optional>

#include "game/rules/Prices.h"

namespace zest {

/// The shop's tabs, from left to right.
enum class ShopCategory { Decorations, Stations, Items, Bank };

/// One list of the shop: a tab's own, or one of the lists of goods that it leads to.
struct ShopPage {
    ShopCategory category = ShopCategory::Decorations;
    /// A `DecorationKind` under decorations, and a `Station` under stations and items.
    std::optional<int> subList;

    static constexpr ShopPage designs(DecorationKind kind) {
        return {ShopCategory::Decorations, static_cast<int>(kind)};
    }
    static constexpr ShopPage levels(Station station) { return {ShopCategory::Stations, indexOf(station)}; }
    static constexpr ShopPage items(Station station) { return {ShopCategory::Items, indexOf(station)}; }

    constexpr DecorationKind kind() const { return static_cast<DecorationKind>(subList.value()); }
    constexpr Station station() const { return kStations.at(subList.value()); }

    /// Whether its goods each need a slot on the map.
    constexpr bool sellsOrnaments() const {
        return category == ShopCategory::Decorations && subList && kind() != DecorationKind::Floors;
    }

    bool operator==(const ShopPage&) const = default;
};

inline constexpr ShopPage kBankPage{.category = ShopCategory::Bank};
inline constexpr ShopPage kFloorsPage = ShopPage::designs(DecorationKind::Floors);

}  // namespace zest
