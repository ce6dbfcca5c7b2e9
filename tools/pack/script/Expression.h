#pragma once

#include <string>
#include <string_view>

#include "pack/script/Scope.h"

namespace zest::pack {

/// The value of what stands between braces. Throws a `Mistake` if it has none.
std::string evaluate(std::string_view expression, const Scope& scope);

}  // namespace zest::pack
