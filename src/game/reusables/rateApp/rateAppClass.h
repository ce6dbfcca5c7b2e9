#pragma once

#include "engine/core/Owner.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// Asks the player to rate the game, and notes in the saved game when they need not be asked again.
class rateAppClass final : public Owner {
public:
    rateAppClass(Owner* parent, VarClass& vars);

    void showRatingDialog();

private:
    RatingService& _service;
    bool _available = false;
};

}  // namespace zest
