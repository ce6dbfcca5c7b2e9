#pragma once

#include "game/reusables/shop/ItemPictures.h"
#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// A popup that offers one locked shelf item in the middle of a level.
class UnlockOffer : public Component {
protected:
    UnlockOffer(VarClass& vars, std::string_view libraryName, Station station, ItemCode item, Tag terms);

    Clip& tag() const { return popMc["mc.mc.mc"]; }

    /// Gives the player the item, and reports `kBuyItems`.
    void unlock();
    /// Reports an outcome that leaves the item locked.
    void decline(std::string_view outcome);

    Clip& popMc;
    Buttons _buttons{this, kClick};

private:
    Station _station;
    ItemCode _item;
};

}  // namespace zest
