#pragma once

#include "game/specialized/levels/cakes/CakeOven.h"
#include "game/specialized/levels/frame/ToppingLayers.h"

namespace zest {

/// The bakery: a baked base on a plate, under creams, sauces and toppings that each have a layer of their
/// own.
class levelCakesAs final : public levelStationAs {
public:
    explicit levelCakesAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    bool holdsBase() const;
    ItemCode platedBase() const;
    /// Moves the base from the oven to the plate.
    void puneBlatReteta();
    /// Empties the plate.
    void resetRetetaMasa();

    Clip& _mcReteta;  // the plate
    ToppingLayers _toppings;
    CakeOven _oven;
};

}  // namespace zest
