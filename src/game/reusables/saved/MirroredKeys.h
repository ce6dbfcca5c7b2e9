#pragma once

#include "engine/platform/Stores.h"

namespace zest {

/// Makes `to` agree with `from` in every key that travels with an account, so one that `from` lacks is unset.
/// All other keys of `to` stay as they are.
void copyMirroredKeys(Store& from, Store& to);

}  // namespace zest
