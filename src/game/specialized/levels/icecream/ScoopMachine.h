#pragma once

#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// Three cup holders, each under the dispenser of one flavour. One cup at a time stands in them, and keeps
/// its scoops as it is moved from one to another. It is missing from the shelf from the moment that it goes
/// in.
class ScoopMachine final : public Owner {
public:
    /// `onServe` hears that the cup has been let go over the serving spot; it stays in its holder until
    /// `empty`.
    ScoopMachine(levelStationAs& level, Action onServe);

    /// For a cup that is carried from the shelf.
    DropRules dropRules(ItemCode kind);

    /// The cup in a holder, whose frame is its code, if there is one.
    Clip* cup() const { return _paharNr ? &_cups[*_paharNr] : nullptr; }
    const ItemCodes& scoops() const { return _scoops; }
    void empty();
    /// The level has stopped.
    void stop() { closeDispenser(); }

    /// Fills a cup with `scoops`, whose flavours must differ from one to the next, and serves it.
    TutorialSteps tutorialSteps(ItemCode kind, const ItemCodes& scoops) const;

private:
    /// Onto each holder but the one that the cup is in.
    DropRules holderRules(ItemCode kind);
    void stand(int holder, ItemCode kind);
    /// Takes the cup out of its holder.
    void resetPahar();
    /// Picks the cup up.
    void downPahar();
    /// Pours one scoop.
    void startDozator(int holder);
    void closeDispenser();
    /// Puts a flavour in one of the cup's places, and gives the mask that uncovers it.
    Clip& showScoop(int place, ItemCode scoop) const;

    levelStationAs& _level;
    Action _onServe;
    Slots _buttons;
    Slots _streams;
    Slots _spots;
    Slots _cups;
    const Clip& _mcLocBlat;       // the serving spot
    std::optional<int> _paharNr;  // the holder that the cup is in
    ItemCodes _scoops;
    bool _bolAnim = false;  // a scoop is pouring
    Job _hum;
};

}  // namespace zest
