/*
 * Treats a row of clips as storage, where being visible means filled and the frame tells the
 * content. The rows hold pointers to clips that belong to the display, so copies and sums of rows
 * act on the same clips, and even `const` methods change them.
 */
#include "game/specialized/levels/frame/Slots.h"

#include <algorithm>
#include <stdexcept>

namespace zest {

void fillSlot(Clip& slot, Frame frame) {
    slot.showFrame(frame);
    slot.setVisible(true);
}

void showSauces(const Clip& ticket, const ItemCodes& order, ItemGroup sauces, double raisedY) {
    const Slots slots(ticket, {"mcC_0", "mcC_1"});
    slots.fillByNumber(order, sauces);
    // Only a second sauce moves the first one. A third would find no empty place and throw.
    if (slots[1].visible()) slots[0].setY(raisedY);
}

// With `first` at 1 and `count` at 3, the row takes the numbers 1, 2 and 3.
Slots::Slots(const Clip& parent, std::string_view stem, int count, int first) {
    for (int index = 0; index < count; ++index) _slots.push_back(&parent.child(stem, first + index));
}

Slots::Slots(const Clip& parent, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) _slots.push_back(&parent[name]);
}

Slots operator+(Slots slots, const Slots& more) {
    slots._slots = slots._slots + more._slots;
    return slots;
}

// Throws when the row is full, so callers must not offer more items than there are places.
Clip& Slots::fillNext(Frame frame) const {
    const auto empty = std::ranges::find_if_not(_slots, &Clip::visible);
    if (empty == _slots.end()) throw std::logic_error("every slot is filled");
    fillSlot(**empty, frame);
    return **empty;
}

void Slots::fill(const ItemCodes& codes) const {
    for (const ItemCode code : codes) fillNext(code);
}

void Slots::fillByNumber(const ItemCodes& codes, ItemGroup group) const {
    for (const ItemCode code : group.within(codes)) fillNext(group.numberOf(code));
}

void Slots::clear() const {
    for (Clip* slot : _slots) slot->setVisible(false);
}

int Slots::filledCount() const {
    return static_cast<int>(std::ranges::count_if(_slots, &Clip::visible));
}

ItemCodes Slots::codes() const {
    ItemCodes filled;
    for (const Clip* slot : _slots) {
        if (slot->visible()) filled.push_back(slot->frame());
    }
    return filled;
}

// Undoes `fillByNumber` only. There the frames are numbers within the group, which `codes` alone
// would return as if they were item codes.
ItemCodes Slots::codesByNumber(ItemGroup group) const {
    ItemCodes filled;
    for (const int number : codes()) filled.push_back(group.codeOf(number));
    return filled;
}

}  // namespace zest
