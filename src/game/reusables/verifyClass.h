#pragma once

#include "game/reusables/ui/Component.h"
#include "game/rules/OrderCheck.h"

namespace zest {

/// The order check. It sets `_arrElemPuse` beside `_arrReteta` and marks the ordered items one beep at a
/// time, counting the mistakes in `_gresit`. It takes no input, and ends with `kClosePop`.
class verifyClass final : public Component {
public:
    explicit verifyClass(VarClass& vars);

private:
    void markOrdered(int index);
    void markUnwanted();

    Clip& _popup;
    OrderCheck _check;
};

}  // namespace zest
