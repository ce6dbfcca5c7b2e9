#pragma once

#include <vector>

#include "pack/script/Lines.h"
#include "pack/script/Scope.h"

namespace zest::pack {

/// The block with every `for`, `if`, `let` and `{...}` written out.
std::vector<Line> unrolled(const std::vector<Line>& block, const Scope& scope, Problems& problems);

/// Carries out a `let` line.
void define(const Line& let, Scope& scope);

}  // namespace zest::pack
