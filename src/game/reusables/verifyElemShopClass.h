#pragma once

#include "game/reusables/VarClass.h"
#include "game/rules/Shop.h"

namespace zest {

/// The task list's bookkeeping for a purchase that has just been recorded: it counts for the current task, or
/// it may strike off a later task that it has made pointless. Completing a task is left to the lobby.
void verifyElemShopClass(VarClass& vars, ShopPage boughtFrom);

/// How many of a station's items are still to be unlocked.
int itemsLeft(const SavedGame& saved, Station station);

}  // namespace zest
