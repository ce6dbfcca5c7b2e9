#include "game/specialized/levels/frame/ToppingLayers.h"

#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {

ToppingLayers::ToppingLayers(levelStationAs& level, const Clip& dish)
    : _level(level), _layers(dish, "mc_", level.shelf().all().size()) {
    level.vars()._arrValueElem.clear();
}

void ToppingLayers::strew(ItemCode code) {
    dropIntoPlace(_level, add(code));
}

void ToppingLayers::drizzle(ItemCode code) {
    spreadOut(_level, add(code));
}

void ToppingLayers::clear() {
    _layers.clear();
    _level.vars()._arrElemPuse.clear();
    _level.shelf().setUsed(_level.shelf().all(), false);
}

void ToppingLayers::record() const {
    recordSlots(_level.vars(), _layers);
}

Clip& ToppingLayers::add(ItemCode code) {
    _level.vars()._arrElemPuse.push_back(code);
    _level.shelf().setUsed(code, true);
    return _layers.fillNext(code);
}

}  // namespace zest
