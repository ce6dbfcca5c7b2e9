#pragma once

#include "game/specialized/levels/coffee/CoffeeMachine.h"

namespace zest {

/// The coffee station. A coffee goes from the machine to the work table for its milk, and a cake is built
/// there; the counter has one place for each, and Done serves whatever stands on it.
class levelCoffeeAs final : public levelStationAs {
public:
    explicit levelCoffeeAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    void dragCafea();   // picks up the brewed cup
    void dragReteta();  // picks up the dish on the table
    void dropOnDish(ItemCode code);
    void dropBase(ItemCode code);
    void dropOnCounter();
    /// Runs `place` once the table is free, asking first if it is not: to replace a dish of the `sameKind`,
    /// or else to clear one of the other kind.
    void takeTable(bool sameKind, Action place);
    /// Empties `dish`, and puts its cup or base back on the shelf.
    void discard(CoffeeDish& dish);

    Clip& _mcLocMasa;  // the work table
    Clip& _mcLocBlat;  // the counter
    CoffeeMachine _machine;
    CoffeeDish _table;
    CoffeeDish _servedCake;
    CoffeeDish _servedCoffee;
};

}  // namespace zest
