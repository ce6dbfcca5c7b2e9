#pragma once

#include "game/specialized/levels/frame/ToppingLayers.h"
#include "game/specialized/levels/machines/CookingBar.h"

namespace zest {

/// The pizza station. The pizza is topped on its board, baked once, and served by dropping it into its box:
/// there is no Done.
class levelPizzaAs final : public levelStationAs {
public:
    explicit levelPizzaAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool offersItem(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    void dragReteta();  // picks the pizza up
    void bake();
    void serveInBox();
    void resetReteta();  // starts a fresh one
    /// The pizza takes the place and the size of `spot`.
    void layAt(const Clip& spot);

    Clip& _mcReteta;  // the pizza
    const Clip& _oven;
    const Clip& _boxPlace;
    ToppingLayers _toppings;
    CookingBar _bar;
    bool _bolFinal = false;  // it has been in the oven
};

}  // namespace zest
