#pragma once

#include "drive/Driver.h"
#include "monkey/Glance.h"

namespace zest {

/// A random player's finger: it picks something that it can reach, and taps or drags it. Any gesture may end
/// the app.
class Hand {
public:
    Hand(Driver& player, Random& random) : _player(player), _random(random) {}

    /// Taps or drags a control, whichever suits it better. The home button is left alone.
    void useControl();
    /// Presses a control and moves it off, without letting go.
    void pickUp();
    /// Taps where the tutorial arrow points, or drags from there to where it points next. False if there is
    /// no arrow.
    bool followArrow();
    void doubleTap();
    void tapAnywhere() { _player.tapAt(anywhere()); }
    void dragAnywhere();
    void turnWheel();
    void letGo();

private:
    struct Grip {
        const Clip* control = nullptr;  // null if nothing was in reach
        Point point;
    };

    Glance glance() const { return Glance{_player.runtime().stage()}; }
    Grip chooseControl();
    Point destinationFor(const Grip& grip);
    void pull(Point from, Point to);
    Point within(const Rect& area);
    Point anywhere();

    Driver& _player;
    Random& _random;
};

}  // namespace zest
