#pragma once

#include "game/specialized/levels/food/FoodPlate.h"
#include "game/specialized/levels/machines/Dispensers.h"
#include "game/specialized/levels/machines/FryingPan.h"

namespace zest {

/// The fast-food station: a burger or a pan dish with toppings and sauces, and sometimes a drink.
class levelFoodAs final : public levelStationAs {
public:
    explicit levelFoodAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    void dropOnPlate(ItemCode code);
    void dropElemPrajit();  // fried food is over the plate
    /// Runs `place` once the plate's bottom is free for a `base`, asking first if it is not.
    void placeBase(FoodPlate::Base base, Action place);
    void resetFarfurie();  // empties the plate

    Clip& _mcFarfurie;  // the plate
    FoodPlate _plate;
    FryingPan _pan;
    Dispensers _dispensers;
};

}  // namespace zest
