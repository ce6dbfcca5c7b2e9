#pragma once

#include <vector>

#include "engine/display/Clip.h"
#include "game/reusables/VarClass.h"
#include "game/rules/ItemCodes.h"

namespace zest {

/// The station's items, `mc_0` onward. An item is locked or owned; an owned one may be used up on the dish,
/// or away from the shelf altogether.
class Shelf {
public:
    Shelf(VarClass& vars, Station station, const Clip& scene);

    Clip& operator[](ItemCode code) const { return *_arrElem.at(code - 1); }
    ItemGroup all() const { return {1, static_cast<int>(_arrElem.size())}; }
    /// An item beyond the station's price list is free.
    bool owned(ItemCode code) const;
    std::vector<bool> ownership() const;

    /// Shows which items are locked, and how each opens.
    void seteazaElemente() const;

    /// A used item is dimmed and takes no presses.
    void setUsed(ItemCode code, bool used) const;
    void setUsed(ItemGroup group, bool used) const;
    /// An item that is away leaves its place empty.
    void setAway(ItemCode code, bool away) const { (*this)[code].setVisible(!away); }
    void setAway(ItemGroup group, bool away) const;

private:
    void shade(ItemCode code) const;

    VarClass& _vars;
    Station _station;
    std::vector<Clip*> _arrElem;  // the items
};

}  // namespace zest
