#pragma once

#include "monkey/Hand.h"

namespace zest {

/// Gets from wherever the game is to the open lobby by visible controls, as a sensible player would: plays a
/// tutorial to its end, and closes or cancels everything else. It does without the home button, which would
/// hide a dead end. Then it proves that the lobby answers: Shop opens the shop and a station its popup.
///
/// Throws if there is no such way.
void findWayHome(Driver& player, Hand& hand);

}  // namespace zest
