#pragma once

#include "game/specialized/levels/lemonade/Juicer.h"

namespace zest {

/// The juice bar. A fruit is cut on the board, its halves are pressed into a cup, and the cup takes its
/// extras on the counter.
class levelLemonadeAs final : public levelStationAs {
public:
    explicit levelLemonadeAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    bool boardFree() const;
    void putCup(ItemCode code);
    void cutFruit(ItemCode code);
    void downPartiFruct(Clip& half);  // picks up a half
    void useUp(Clip& half);
    void dragPaharSuc();  // picks up the full cup
    void serveCup();
    void addExtra(ItemCode code);
    /// Throws the served cup away.
    void resetRetetaMasa();

    Clip& _mcLocDozator;  // the place under the juicer
    Clip& _mcLocMasa;     // the board
    Clip& _mcAnimTaiere;  // the cutting
    Clip& _mcLocBlat;     // the counter
    Clip& _mcReteta;      // the served cup
    Slots _halves;
    Slots _extras;
    Juicer _juicer;
};

}  // namespace zest
