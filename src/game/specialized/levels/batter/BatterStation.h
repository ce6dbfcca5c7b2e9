#pragma once

#include "game/specialized/levels/batter/BatterCooker.h"
#include "game/specialized/levels/frame/ToppingLayers.h"

namespace zest {

/// All that the waffle and the pancake station share: a base is cooked from batter and plated, and only then
/// takes toppings and sauces.
class BatterStation : public levelStationAs {
protected:
    BatterStation(VarClass& vars, Station station, BatterCooker::Machine machine);

private:
    /// Shows the machine at work or at rest.
    virtual void showHeat(bool on) = 0;

    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool offersItem(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    void plateBase(Doneness doneness);
    void resetReteta();  // empties the plate

    Clip& _mcReteta;  // the plate
    ToppingLayers _toppings;
    BatterCooker _cooker;
};

}  // namespace zest
