#pragma once

#include "engine/display/Clip.h"
#include "game/rules/orders/CakesOrder.h"

namespace zest {

/// Creams on a cake stand as tiers, each about a fifth smaller than the one under it and a little nearer the
/// front, so that a broad ring of every one of them shows, also past the sauces and toppings over the middle.
/// The lowest, and so a cream alone, covers the whole cake. The dish's layers `mc_0` onward are its creams,
/// lowest first, and each one's `mc` is its drawing.
inline void stackCreams(const Clip& cake) {
    constexpr double kSmaller = 0.22, kNearer = 2;
    int tier = 0;
    for (int i = 0; i < cakes::kCreams.size(); ++i) {
        const Clip& layer = cake.child("mc_", i);
        Clip& cream = layer["mc"];
        cream.setScale(1 - tier * kSmaller);
        cream.setY(tier * kNearer);
        if (layer.visible()) ++tier;
    }
}

}  // namespace zest
