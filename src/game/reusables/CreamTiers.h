#pragma once

#include "engine/display/Clip.h"
#include "game/rules/orders/CakesOrder.h"

namespace zest {

/// Creams on a cake stand as tiers, each a little smaller and higher than the one under it, so that every
/// one of them shows; the lowest, and so a cream alone, covers the whole cake. The dish's layers `mc_0`
/// onward are its creams, lowest first, and each one's `mc` is its drawing.
inline void stackCreams(const Clip& cake) {
    constexpr double kSmaller = 0.12, kHigher = 2;
    int tier = 0;
    for (int i = 0; i < cakes::kCreams.size(); ++i) {
        const Clip& layer = cake.child("mc_", i);
        Clip& cream = layer["mc"];
        cream.setScale(1 - tier * kSmaller);
        cream.setY(-tier * kHigher);
        if (layer.visible()) ++tier;
    }
}

}  // namespace zest
