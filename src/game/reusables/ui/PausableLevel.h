#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// What the launcher's back key and the lobby's coin counter know of a running station level.
class PausableLevel : public Component {
public:
    using Component::Component;

    virtual void loadPopMenu() = 0;
    /// Opens the bank over the level, which holds still until it closes.
    virtual void openBank() = 0;
};

}  // namespace zest
