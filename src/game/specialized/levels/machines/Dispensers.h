#pragma once

#include <optional>

#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// The drink dispensers `mcDozator_0` onward and the glass spot `mcPahar` on the tray. Each drink's shelf
/// item is the cup under its tap: one press fills it, and the next carries it.
class Dispensers final : public Owner {
public:
    Dispensers(levelStationAs& level, ItemGroup drinks);

    /// The drink on the tray.
    std::optional<ItemCode> served() const;
    /// The level has stopped.
    void stop();

    TutorialSteps tutorialSteps(ItemCode drink) const;

private:
    void startDozator(ItemCode drink);  // a cup is pressed
    void fill(ItemCode drink);
    void closeTap();
    void dropPahar(ItemCode drink);     // the cup is over the tray
    void punePaharSuc(ItemCode drink);  // its drink goes on the tray

    bool isFull(ItemCode drink) const;
    Clip& contents(ItemCode drink) const { return _level.shelf()[drink]["mc"]; }

    levelStationAs& _level;
    ItemGroup _drinks;
    Clip& _glass;
    Clip* _openTap = nullptr;
    Job _gurgle;
};

}  // namespace zest
