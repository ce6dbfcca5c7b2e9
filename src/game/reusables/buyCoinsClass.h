#pragma once

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"
#include "game/reusables/ui/Outcomes.h"

namespace zest {

/// Tells a player who is short of coins about the bank. Reports `kBuyCoins` or `kClosePop`.
class buyCoinsClass final : public Component {
public:
    explicit buyCoinsClass(VarClass& vars) : Component(vars) {
        Clip& popup = fadeIn(add("popUpCoins"));
        _buttons.arm(popup["bt_0"], [this] { dispatch(kBuyCoins); });
        _buttons.arm(popup["bt_1"], [this] { dispatch(kClosePop); });
    }

private:
    Buttons _buttons{this, kClick};
};

}  // namespace zest
