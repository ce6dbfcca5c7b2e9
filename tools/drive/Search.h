#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Clip.h"

namespace zest {

/// The clip that a path of the driver's names, or null.
Clip* search(Clip& stage, std::string_view path);

/// A point of the stage at which a press lands on `target` or inside it, as near its middle as can be.
std::optional<Point> reachablePoint(Clip& stage, const Clip& target);

}  // namespace zest
