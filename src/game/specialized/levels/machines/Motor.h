#pragma once

#include "game/reusables/ui/Animations.h"
#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// What the coffee machine and the juicer have alike: the body `mcDozator`, the turning part `mcRotate`, the
/// button `btStart` and the noise. Once started it runs to its end, under a pause and after the level has
/// stopped.
class Motor final : public Owner {
public:
    explicit Motor(levelStationAs& level);

    Clip& body() const { return _mcDozator; }
    Clip& button() const { return _btStart; }
    bool running() const { return _mcRotate.playing(); }

    void lightButton(bool lit) { setDimmed(_btStart, !lit); }
    /// The body shows `look` until `halt`.
    void run(Frame look);
    void halt();

private:
    Clip& _mcDozator;
    Clip& _mcRotate;
    Clip& _btStart;
    Job _noise;
};

}  // namespace zest
