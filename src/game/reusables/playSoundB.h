#pragma once

#include "game/reusables/ButtonClass.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// The looping music, and the one toggle that switches it and the effects together.
class playSoundB final : public Owner {
public:
    playSoundB(Owner* parent, VarClass& vars, std::string_view music, Clip& toggle);

private:
    void toggle();
    void obeySwitches();

    VarClass& _vars;
    Clip& _mcB;  // the toggle
    ButtonClass _button{this, _mcB, [this] { toggle(); }, ButtonClass::Look::Unchanged};
};

}  // namespace zest
