/*
 * Turns the station that the player has entered into a running level. The constructor looks the
 * station up through `vars._statie`, `addLevel` creates the matching `levelStationAs` subclass,
 * and the result is published in `vars` and started.
 */
#include "game/specialized/levels/levelsAs.h"

#include "game/specialized/levels/batter/levelPancakeAs.h"
#include "game/specialized/levels/batter/levelWaffleAs.h"
#include "game/specialized/levels/cakes/levelCakesAs.h"
#include "game/specialized/levels/coffee/levelCoffeeAs.h"
#include "game/specialized/levels/donuts/levelDonutsAs.h"
#include "game/specialized/levels/food/levelFoodAs.h"
#include "game/specialized/levels/icecream/levelIcecreamAs.h"
#include "game/specialized/levels/lemonade/levelLemonadeAs.h"
#include "game/specialized/levels/pizza/levelPizzaAs.h"
#include "game/specialized/levels/seafood/levelSeafoodAs.h"

namespace zest {
namespace {

levelStationAs& addLevel(Component& module, Station station) {
    VarClass& vars = module.vars();
    switch (station) {
        case Station::Food: return module.add<levelFoodAs>(vars);
        case Station::Coffee: return module.add<levelCoffeeAs>(vars);
        case Station::Pizza: return module.add<levelPizzaAs>(vars);
        case Station::Waffle: return module.add<levelWaffleAs>(vars);
        case Station::Pancake: return module.add<levelPancakeAs>(vars);
        case Station::Lemonade: return module.add<levelLemonadeAs>(vars);
        case Station::Donuts: return module.add<levelDonutsAs>(vars);
        case Station::Cakes: return module.add<levelCakesAs>(vars);
        case Station::Seafood: return module.add<levelSeafoodAs>(vars);
        case Station::Icecream: return module.add<levelIcecreamAs>(vars);
    }
    // Each case above returns, so this is reached only by a value that has no case. A new station
    // needs its case here.
    throw std::logic_error("no such station");
}

}  // namespace

levelsAs::levelsAs(VarClass& vars) : Component(vars) {
    levelStationAs& level = addLevel(*this, kStations.at(vars._statie));
    // Set before the start, so that whatever `startLevel` runs can already find the level through
    // `vars`.
    vars.bbLevel = level;
    // The hooks of `levelStationAs` are virtual, and a call from its constructor could not reach
    // the station's overrides. The start therefore waits until the whole object is built.
    level.startLevel();
}

}  // namespace zest
