/*
 * Shows the menu of bonus games and builds the one that is picked. A press stores its index in
 * `_chosen` and dispatches `kSelectGames`; `addChosenGame` then looks that index up in the table
 * `kGames`. The buttons, the table and the ticket badges therefore share one numbering.
 */
#include "game/reusables/gamesClass.h"

#include <array>

#include "game/reusables/minigames/catchGameClass.h"
#include "game/reusables/minigames/hideAndseekGameClass.h"
#include "game/reusables/minigames/memoGameClass.h"
#include "game/reusables/minigames/pawnGameAs.h"
#include "game/reusables/minigames/scratchGameClass.h"
#include "game/reusables/minigames/spinGameClass.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Outcomes.h"

namespace zest {
namespace {

using GameMaker = BonusGame& (*)(Clip& parent, VarClass& vars);

template <class Game>
BonusGame& make(Clip& parent, VarClass& vars) {
    return parent.add<Game>(vars);
}

// Positions in `kGames` as well as button numbers: moving a ticket game in the table means
// changing its number here.
constexpr int kSlotMachineButton = 0;
constexpr int kScratchCardButton = 1;

/// In the order of the buttons.
constexpr std::array<GameMaker, 6> kGames{
    make<spinGameClass>, make<scratchGameClass>, make<memoGameClass>,
    make<pawnGameAs>,    make<catchGameClass>,   make<hideAndseekGameClass>,
};

}  // namespace

gamesClass::gamesClass(VarClass& vars) : Component(vars, "popGames") {
    fadeIn(*this);
    showTickets(kSlotMachineButton, saved().spin.get());
    showTickets(kScratchCardButton, saved().scratch.get());

    for (int i = 0; i < std::ssize(kGames); ++i) {
        _buttons.arm(child("bt_", i), [this, i] {
            // Stored before the dispatch, so that a listener which calls `addChosenGame` at once
            // gets this game and not the previous choice.
            _chosen = i;
            dispatch(kSelectGames);
        });
    }
    _buttons.arm((*this)["btX"], [this] { dispatch(kClosePop); });
}

BonusGame& gamesClass::addChosenGame(Clip& parent) const {
    return kGames.at(_chosen)(parent, vars());
}

void gamesClass::showTickets(int button, int count) {
    Clip& badge = child("bt_", button)["mcBula"];  // bula: the bubble
    badge.setAlpha(count > 0 ? 1 : 0);
    badge["txtN"].setText(count);
}

}  // namespace zest
