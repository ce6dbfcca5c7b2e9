#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// Offers to fill a station with customers for a rewarded video. It covers the lobby while it is open.
class RefillPopup final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void popUpFill(Station station);
    void closePopFill();

private:
    void watchVideoFill(Station station);

    Ref<Clip> _popup;
    Buttons _buttons{this, kPress};
};

}  // namespace zest
