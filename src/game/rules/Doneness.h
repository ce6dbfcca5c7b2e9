#pragma once

namespace zest {

/// How far a food has cooked, in the order of its looks: untouched, raw (crud), cooked (gatit), burnt (ars).
enum class Doneness { Fresh, Crud, Gatit, Ars };

/// The doneness once the cooking bar's pointer has come to `x`. On the edge of a band it stays as it was.
constexpr Doneness donenessAt(double x, Doneness before) {
    constexpr double kRawFrom = -30, kCookedFrom = 0, kBurntFrom = 45;
    if (x > kRawFrom && x < kCookedFrom) return Doneness::Crud;
    if (x > kCookedFrom && x < kBurntFrom) return Doneness::Gatit;
    if (x > kBurntFrom) return Doneness::Ars;
    return before;
}

/// The frame that shows `doneness` in a clip whose four looks start at `freshFrame`.
constexpr int lookOf(Doneness doneness, int freshFrame = 1) {
    return freshFrame + static_cast<int>(doneness);
}

}  // namespace zest
