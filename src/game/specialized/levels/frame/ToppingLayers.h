#pragma once

#include <vector>

#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// What goes on top of a dish, each shelf item once, in the dish's layers `mc_0` onward. A layer's frame is
/// its item's number among the items that the dish takes.
class ToppingLayers {
public:
    struct Layout {
        ItemGroup items;
        /// Those of them that are dropped into place. The rest are poured.
        ItemGroup solid;
        /// Each item's own layer, in the order of their codes. Without these the layers fill as items come.
        std::vector<int> layerOf = {};
        /// Whether the placed list in `VarClass` grows with the dish, instead of waiting for Done.
        bool listedAsPlaced = true;
    };

    ToppingLayers(levelStationAs& level, const Clip& dish, Layout layout);

    /// Uses a shelf item up, and gives the layer that it settles on.
    Clip& add(ItemCode code);
    /// Empties the layers and gives the shelf its items back.
    void clear();

    /// What lies on the dish: in the order of placing if it is listed so, and else in that of the layers.
    ItemCodes codes() const;
    const Slots& slots() const { return _layers; }

private:
    Clip& fillLayer(ItemCode code) const;

    levelStationAs& _level;
    Layout _layout;
    Slots _layers;
};

}  // namespace zest
