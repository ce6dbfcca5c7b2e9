#include "game/specialized/levels/frame/ToppingLayers.h"

#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {

ToppingLayers::ToppingLayers(levelStationAs& level, const Clip& dish)
    : _level(level), _layers(dish, "mc_", level.shelf().all().size()) {
    level.vars()._arrValueElem.clear();
}

void ToppingLayers::strew(ItemCode code) {
    add(code, 1.3, 0.2s);
}

void ToppingLayers::drizzle(ItemCode code) {
    add(code, 0.1, 0.7s);
}

void ToppingLayers::clear() {
    _layers.clear();
    _level.vars()._arrElemPuse.clear();
    _level.shelf().setUsed(_level.shelf().all(), false);
}

void ToppingLayers::record() const {
    recordSlots(_level.vars(), _layers);
}

void ToppingLayers::add(ItemCode code, double fromScale, Duration settling) {
    Clip& layer = _layers.fillNext(code);
    layer.setScale(fromScale);
    _level.playTime()->tween(layer, {.scaleX = 1, .scaleY = 1}, settling);
    _level.vars()._arrElemPuse.push_back(code);
    _level.shelf().setUsed(code, true);
}

}  // namespace zest
