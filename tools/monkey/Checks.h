#pragma once

#include "drive/Driver.h"

// What must hold however the game has been played. Each throws, saying what does not.

namespace zest {

/// At any moment in the lobby or below it.
void checkCounts(const Driver& player);

/// In the open lobby, once its animations have ended: it shows what is saved, and nothing is left over from
/// where the player has been.
void checkLobbyAtRest(const Driver& player);

}  // namespace zest
