/*
 * Empties a decorated slot in three steps: a quick second press marks it and shows its button, the
 * button opens a question, and a yes clears the slot on the map and in the save. wireMap binds to
 * the slots of the map shown at that moment, so a newly built map has to be wired again. dismiss
 * undoes whichever step has been reached.
 */
#include "game/specialized/lobby/shop/DecorationRemoval.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr Duration kDoubleTap = 300ms;

}  // namespace

void DecorationRemoval::wireMap() {
    InputGate& input = lobby().input();
    on(lobby()["mcL"], kPress, [this](Event& press) { _timpD = press.time; });
    for (const DecorationKind kind : {DecorationKind::Flowers, DecorationKind::Statues}) {
        const std::vector<Clip*> slots = lobby().scene().slots(kind);
        for (int index = 0; index < std::ssize(slots); ++index) {
            Clip& slot = *slots[index];
            input.wire(Control::Decoration, slot, kPress,
                       [this, &slot](Event& press) { clickDeleteElem(slot, press); });
            input.wire(Control::Decoration, slot["mcDel.mc"], kClick,
                       [this, kind, index] { deleteElem(kind, index); });
        }
    }
}

void DecorationRemoval::dismiss() {
    _answers.disarm();
    _hold.release();
    lobby()["popDelete"].setVisible(false);
    // The exchange forgets the slot as it is read, so a repeated dismiss leaves the map alone.
    if (const Ref<Clip> slot = std::exchange(_marked, {})) {
        (*slot)["mcDel"].setVisible(false);
        slot->setDepth(_markedDepth);
    }
}

void DecorationRemoval::clickDeleteElem(Clip& slot, const Event& press) {
    // _timpD must still hold the previous press here, so this handler has to run before the one on
    // "mcL" stores the current time. Presses 250 ms apart pass, 400 ms apart do not.
    if (slot.frame() == SavedGame::kEmptySlot || !_timpD || reached(press.time - *_timpD, kDoubleTap)) return;
    // Puts a slot marked earlier back at its own depth before _markedDepth is overwritten.
    dismiss();
    _marked = slot;
    _markedDepth = slot.depth();
    slot.raise();  // or its neighbours could cover the button
    slot["mcDel"].setVisible(true);
}

void DecorationRemoval::deleteElem(DecorationKind kind, int index) {
    _hold = lobby().input().hold();
    Clip& question = fadeIn(lobby()["popDelete"]);
    question.raise();
    _answers.arm(question["but_y"], [this, kind, index] { yesDelete(kind, index); });
    _answers.arm(question["but_n"], [this] { dismiss(); });
}

void DecorationRemoval::yesDelete(DecorationKind kind, int index) {
    // Needs _marked, which dismiss empties below.
    Scene::showSlot(*_marked, SavedGame::kEmptySlot);
    saved().setSlot(vars()._map, kind, index, SavedGame::kEmptySlot);
    playEffect(*this, sound::kDelete);
    dismiss();
    saveGame(vars());
}

}  // namespace zest
