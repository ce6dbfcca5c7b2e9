#pragma once

#include "game/reusables/saved/SavedGame.h"

namespace zest {

/// The bonus games' share of the lobby's upkeep: lights the wheel and the crates once their wait is over, and
/// hands out a new day's tickets.
void upkeepBonusGames(SavedGame& saved, Date now);

}  // namespace zest
