#pragma once

#include "engine/core/Owner.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// Asks the maker's server which kind of advert break to show. Nothing waits for the answer.
void requestRemoteSettings(Owner& owner, VarClass& vars);

}  // namespace zest
