#pragma once

#include "game/reusables/minigames/frame/LevelledGame.h"
#include "game/rules/bonus/CatchLevels.h"

namespace zest {

/// The catch game: food drops from an airship, and the player tilts the device to steer a cart under it. Each
/// miss costs a life, and a level is won by outlasting it.
class catchGameClass final : public LevelledGame {
public:
    explicit catchGameClass(VarClass& vars);

private:
    struct Item {
        Ref<Clip> clip;
        Point home;
        Job fall;
        bool catchable = false;
    };

    void start() override;
    void startLevel() override;
    void steer();
    void drop();
    void checkLanding(Item& item);
    static void putAway(Item& item);

    std::array<Item, kDropPoints> _items;
    std::array<int, kDropPoints> _dropOrder{};  // indices of `_items`
    std::array<int, kDropPoints> _kinds = kDropKinds;
    int _nextDrop = 0;
    Owner _levelTime{&playTime()};  // steering and drops; what is in the air outlasts it
};

}  // namespace zest
