#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// The root of the levels module: it builds and starts the level of the station that the player has entered.
class levelsAs final : public Component {
public:
    explicit levelsAs(VarClass& vars);
};

}  // namespace zest
