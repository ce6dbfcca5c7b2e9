#pragma once

#include <optional>

#include "game/specialized/levels/coffee/CoffeeDish.h"
#include "game/specialized/levels/machines/Motor.h"

namespace zest {

/// Takes one cup and one coffee kind, and brews the one into the other when Start is pressed. The kind stays
/// loaded for the cups that follow. Both are away from the shelf while they are in use.
class CoffeeMachine {
public:
    explicit CoffeeMachine(levelStationAs& level);

    Clip& cup() const { return _cup.clip(); }
    bool brewed() const { return _cup.coffee().visible() && !_motor.running(); }

    /// Where a cup or a coffee kind from the shelf lands.
    DropRule dropRule(ItemCode code);
    /// From the empty machine to the brewed cup.
    TutorialSteps tutorialSteps(ItemCode cup, ItemCode kind) const;

    void moveCupTo(CoffeeDish& place);
    /// Throws the cup away.
    void resetCafea();

private:
    bool loaded() const { return _kind && _cup.taken(); }
    void putCup(ItemCode code);
    void loadKind(ItemCode code);
    void startDozator();  // brews

    levelStationAs& _level;
    Motor _motor;
    CoffeeDish _cup;
    std::optional<ItemCode> _kind;
};

}  // namespace zest
