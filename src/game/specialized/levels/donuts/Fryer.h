#pragma once

#include "game/specialized/levels/machines/CookingBar.h"

namespace zest {

/// The donut's way from the board through the fryer to the plate or the bin. There is one ring of dough, and
/// it is back on its board only when its donut has been thrown away.
class Fryer {
public:
    /// `onPlated` hears of a donut that has been carried to `plate`.
    Fryer(levelStationAs& level, const Clip& plate, std::function<void(Doneness)> onPlated);

    /// The donut on the plate is gone.
    void offerDough() { _mcDragGogoasa.setVisible(true); }
    /// The level has stopped.
    void stop();

    TutorialSteps tutorialSteps() const;

private:
    void downGogoasa();  // picks up the dough
    void fry();
    /// Only a donut in a stopped fryer can be taken out.
    void showHeat(bool on);
    void dragGogoasa();  // picks up the fried donut
    void empty();

    levelStationAs& _level;
    const Clip& _plate;
    std::function<void(Doneness)> _onPlated;
    Clip& _mcDragGogoasa;  // the dough
    Clip& _mcDrop;         // the donut in the fryer
    Clip& _mcGogoasa;      // the donut in the hand
    Clip& _btStop;
    CookingBar _bar;
};

}  // namespace zest
