#pragma once

#include <vector>

#include "pack/clips/PackBuilder.h"

namespace zest::pack {

/// Lays the children of an unrolled clip body out over its frames. What they use is added to `builder`.
ClipData compileClip(const std::vector<Line>& body, PackBuilder& builder);

}  // namespace zest::pack
