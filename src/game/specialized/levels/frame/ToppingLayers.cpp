/*
 * Fills a dish's layers as items are dropped or poured, and marks each as used on the shelf until
 * `clear`. Where `listedAsPlaced` is set, the level's `_arrElemPuse` is the record of what lies
 * there; otherwise `codes` reads it back from the layers.
 */
#include "game/specialized/levels/frame/ToppingLayers.h"

#include "game/specialized/levels/frame/Settling.h"

namespace zest {

ToppingLayers::ToppingLayers(levelStationAs& level, const Clip& dish, Layout layout)
    : _level(level), _layout(std::move(layout)), _layers(dish, "mc_", _layout.items.size()) {}

Clip& ToppingLayers::add(ItemCode code) {
    Clip& layer = fillLayer(code);
    if (_layout.listedAsPlaced) _level.vars()._arrElemPuse.push_back(code);
    _level.shelf().setUsed(code, true);
    if (_layout.solid.contains(code)) {
        dropIntoPlace(_level, layer);
    } else {
        spreadOut(_level, layer);
        _level.pour(code);
    }
    return layer;
}

void ToppingLayers::clear() {
    _layers.clear();
    _level.vars()._arrElemPuse.clear();
    _level.shelf().setUsed(_layout.items, false);
}

ItemCodes ToppingLayers::codes() const {
    return _layout.listedAsPlaced ? _level.vars()._arrElemPuse : _layers.codesByNumber(_layout.items);
}

Clip& ToppingLayers::fillLayer(ItemCode code) const {
    const int number = _layout.items.numberOf(code);
    if (_layout.layerOf.empty()) return _layers.fillNext(number);
    // Numbers count from 1 and `layerOf` from 0, so item number 3 looks up entry 2.
    Clip& layer = _layers[_layout.layerOf.at(number - 1)];
    fillSlot(layer, number);
    return layer;
}

}  // namespace zest
