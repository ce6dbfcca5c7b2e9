#pragma once

#include "game/specialized/levels/frame/TutorialStep.h"

namespace zest {

/// Leads the player through a list of steps: the arrow points at the one control that responds, and during
/// its carry at the one place that takes the drop. Until it is started it restricts nothing.
class StationTutorial final : public Owner {
public:
    /// What the level's player can do at the moment.
    enum class Hand { Free, Carrying, Held };

    StationTutorial(Owner* parent, Clip& arrow, std::function<Hand()> hand);

    void start(TutorialSteps steps);
    void stop();

    bool admitsControl(const Clip& control) const;
    bool admitsTarget(const Clip& target) const;
    void controlUsed();
    void dropped(bool landed);

private:
    const TutorialStep* step() const;
    /// Passes the waits that are over, and sets the arrow for the step that is left.
    void loadTutorial();
    void pointAtControl();
    void pointAtTarget();
    void showArrow(Point tip, double rotation);
    void putArrowAway();

    Clip& _arrow;
    Point _parking;
    std::function<Hand()> _hand;
    TutorialSteps _steps;
    std::size_t _pasTutorial = 0;  // the step
};

}  // namespace zest
