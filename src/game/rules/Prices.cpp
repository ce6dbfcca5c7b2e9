/*
 * Holds the starting price lists of the shop and hands them out as views. The length of a list is
 * also the number of goods on sale, since `itemCount` and `designCount` are taken from it, so
 * adding or removing an entry changes both.
 */
#include "game/rules/Prices.h"

namespace zest {
namespace {

// Short names keep the tables readable; each converts to a whole marker, and a video one also
// carries its price in coins.
constexpr PriceMarker O = PriceMarker::Kind::Owned;
constexpr PriceMarker V = PriceMarker::Kind::Video;

// clang-format off
constexpr PriceMarker kFood[]     {180, O, O, O, O, V, O, O, O, O, V, V, 150, V, 220, O, O, V, 250};
constexpr PriceMarker kCoffee[]   {O, V, 500, O, O, V, O, O, V, O, O, V, O, O, O, V, 500, 500, V, O, O, 500};
// Shared by three stations: pizza, waffle and pancake. A change here alters all of them.
constexpr PriceMarker kToppings[] {O, O, O, O, O, O, 500, 500, 500, O, V, V, V, V, V, V};
constexpr PriceMarker kLemonade[] {O, V, 250, O, O, V, O, V, 250, V, 250, O, O, V, 250, O, O};
constexpr PriceMarker kDonuts[]   {500, O, O, O, O, V, O, V, 500, V, 500, O, O, V, 500};
constexpr PriceMarker kCakes[]    {O, 500, V, 500, V, O, 500, O, 500, O, V, V, O, V, V, V, O, 500};
constexpr PriceMarker kSeafood[]  {O, 500, O, V, O, 500, 500, O, 500, 500, V, V, O, 500, O, O, O, 500, 500, O, V};
constexpr PriceMarker kIcecream[] {O, V, 500, O, V, O, 500, V, 500, O, 500, V, O};

constexpr PriceMarker kFlowers[] {30, 150, 180, 200, 250, 340, 370, 450, 500, 600,
                                  650, 700, 750, 800, 850, 900, 950, 1000, 1050, 1100};
constexpr PriceMarker kStatues[] {60, 200, 360, 400, 540, 780, 1040, 1400, 1800, 2000, 2700, 3200,
                                  3500, 3700, 3850, 4000, 4200, 4350, 4500, 4800, 5000, 5200, 5350, 5600};
constexpr PriceMarker kFloors[]  {O, 200, 550, 850, 1100, 1700, 2250, 2750, 3500, 4500,
                                  4850, 5000, 5200, 5500, 5750, 6000, 6250, 6400, 6600, 6900};
// clang-format on

constexpr std::array<std::span<const PriceMarker>, kStationCount> kItems{
    kFood, kCoffee, kToppings, kToppings, kToppings, kLemonade, kDonuts, kCakes, kSeafood, kIcecream};
// In the order of `DecorationKind`, whose value is the index.
constexpr std::array<std::span<const PriceMarker>, 3> kDecorations{kFlowers, kStatues, kFloors};

}  // namespace

// The view points at a constant table that lasts as long as the program, so it can be kept. Item
// codes start at 1, so code 6 of the food station is at index 5.
std::span<const PriceMarker> firstItemPrices(Station station) {
    return kItems.at(indexOf(station));
}

std::span<const PriceMarker> firstDecorationPrices(DecorationKind kind) {
    return kDecorations.at(static_cast<int>(kind));
}

}  // namespace zest
