#pragma once

#include "game/reusables/Component.h"

namespace zest {

/// The lobby module's root.
class RestaurantGame final : public Component {
public:
    explicit RestaurantGame(VarClass& vars) : Component(vars, "RestaurantGame") {
        vars._mcRoot = *this;
        vars._mcPunctaj = (*this)["mcPunctaj"];
        saved().writeDefaults(runtime().date());
        saved().writePriceTables();
    }
};

}  // namespace zest
