#pragma once

#include <string_view>
#include <vector>

#include "engine/library/ClipData.h"
#include "pack/script/Words.h"

namespace zest::pack {

/// A frame number. Throws a `Mistake` below 1.
int toFrame(std::string_view text);

/// Adds what follows the word `key` to a child's tracks. A later key replaces one on the same frame.
void addKey(Words words, std::vector<Track>& tracks);

}  // namespace zest::pack
