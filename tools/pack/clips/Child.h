#pragma once

#include "pack/clips/PackBuilder.h"
#include "pack/script/Words.h"

namespace zest::pack {

/// Compiles a `[name =] KIND ...` line with the keys or the group under it. Its frames are left unset.
Placement compileChild(const Line& line, PackBuilder& builder);

/// Takes a `color` or `res` from the words, if one comes next.
bool takePictureOption(Words& words, Recipe& recipe);

}  // namespace zest::pack
