#pragma once

#include "game/reusables/VarClass.h"
#include "game/specialized/levels/frame/Slots.h"

// A served dish leaves a snapshot in `VarClass`, from which the share popup redraws it.

namespace zest {

/// Drops what the dish before this one has left in `_arrValueElem`.
inline void forgetSnapshot(VarClass& vars) {
    vars._arrValueElem.clear();
}

/// Replaces `_arrValueElem` by whether each slot is filled, and `_arrFrameElem` by its frame.
inline void recordSlots(VarClass& vars, const Slots& slots) {
    vars._arrValueElem.clear();
    vars._arrFrameElem.clear();
    for (const Clip* slot : slots) {
        vars._arrValueElem.push_back(slot->visible() ? 1 : 0);
        vars._arrFrameElem.push_back(slot->frame());
    }
}

/// Replaces `_arrPozElem` by where each slot lies on the dish.
inline void recordPlaces(VarClass& vars, const Slots& slots) {
    vars._arrPozElem.clear();
    for (const Clip* slot : slots) vars._arrPozElem.push_back(slot->position());
}

}  // namespace zest
