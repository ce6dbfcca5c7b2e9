#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// What the launcher's back key knows of a running station level.
class PausableLevel : public Component {
public:
    using Component::Component;

    virtual void loadPopMenu() = 0;
};

}  // namespace zest
