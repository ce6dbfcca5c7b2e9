#pragma once

#include "game/specialized/levels/donuts/Fryer.h"
#include "game/specialized/levels/frame/ToppingLayers.h"
#include "game/specialized/levels/machines/Dispensers.h"

namespace zest {

/// The donut station: a fried donut with toppings and sauces, and sometimes a drink.
class levelDonutsAs final : public levelStationAs {
public:
    explicit levelDonutsAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    bool offersItem(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    bool holdsDonut() const;
    void plateDonut(Doneness doneness);
    void resetReteta();  // empties the plate

    Clip& _mcReteta;  // the plate
    ToppingLayers _toppings;
    Fryer _fryer;
    Dispensers _dispensers;
};

}  // namespace zest
