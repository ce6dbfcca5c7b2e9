#include "game/specialized/levels/levelsAs.h"

namespace zest {

levelsAs::levelsAs(VarClass& vars) : Component(vars) {}

}  // namespace zest
