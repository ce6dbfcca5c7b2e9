#pragma once

#include "game/specialized/levels/frame/ToppingLayers.h"
#include "game/specialized/levels/icecream/ScoopMachine.h"

namespace zest {

/// The ice-cream station: a cup is filled at the machine and set on the counter, where it gets its toppings
/// and sauces.
class levelIcecreamAs final : public levelStationAs {
public:
    explicit levelIcecreamAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    /// Sets the cup from the machine on the counter.
    void puneInghetataBlat();
    void decorate(ItemCode code);
    /// A finger shows that the cup must come to the counter before anything can go on it.
    void animDeget(double fromX, int passes);
    void resetReteta();  // throws the served cup away

    Clip& _mcReteta;  // the served cup
    Slots _scoops;
    ToppingLayers _toppings;
    ScoopMachine _machine;
};

}  // namespace zest
