#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// Where a popup has gone in this step and `popup` takes its place, keeps the stage as dark as that one left
/// it while `popup` fades in over `fade`: its veil stands at once beneath it, and only the rest fades in.
/// Elsewhere it does nothing, and a popup dims the stage as it fades in.
void keepStageDimmed(Clip& popup, Duration fade);

}  // namespace zest
