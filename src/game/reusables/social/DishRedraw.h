#pragma once

#include "game/reusables/VarClass.h"

namespace zest {

/// Makes the dish clips in `postcard` look as the snapshot in `vars` says that the served dish did. Where
/// the snapshot does not say how well something was cooked, it is shown done.
void redrawDish(const Clip& postcard, Station station, const VarClass& vars);

}  // namespace zest
