#pragma once

#include <vector>

#include "engine/display/Clip.h"
#include "game/rules/ItemCodes.h"

namespace zest {

/// Shows `slot` on `frame`.
void fillSlot(Clip& slot, Frame frame);
/// Shows the one or two `sauces` of an order on a ticket. With two, the first moves up to `raisedY`.
void showSauces(const Clip& ticket, const ItemCodes& order, ItemGroup sauces, double raisedY = -25);

/// A row of places on a ticket or a dish. An empty place is hidden, and a filled one shows its item's frame.
class Slots {
public:
    /// The children of `parent` named `stem` and a number, `count` of them from `first` on.
    Slots(const Clip& parent, std::string_view stem, int count, int first = 0);
    /// The children of `parent` with these names.
    Slots(const Clip& parent, std::initializer_list<std::string_view> names);

    Clip& operator[](int index) const { return *_slots.at(index); }
    auto begin() const { return _slots.begin(); }
    auto end() const { return _slots.end(); }
    friend Slots operator+(Slots slots, const Slots& more);

    /// Fills the first empty place.
    Clip& fillNext(Frame frame) const;
    /// Fills one place for each code, whose frame is the code.
    void fill(const ItemCodes& codes) const;
    /// Fills one place for each of `codes` in `group`, whose frame is its number in the group.
    void fillByNumber(const ItemCodes& codes, ItemGroup group) const;
    void clear() const;

    int filledCount() const;
    /// What `fill` and `fillByNumber` have put in.
    ItemCodes codes() const;
    ItemCodes codesByNumber(ItemGroup group) const;

private:
    std::vector<Clip*> _slots;
};

}  // namespace zest
