/*
 * Moves properties of a clip towards their goals, one clock step at a time. Each property notes
 * the tween that last began on it. A tween that finds another noted there gives that property up,
 * and once it has none left it ends without calling `onEnd`. The same silent end follows when the
 * clip is gone.
 */
#include "engine/time/Tween.h"

#include <cmath>
#include <vector>

#include "engine/display/Clip.h"

namespace zest {
namespace {

class Tween final : public Work {
public:
    // Time starts at minus the delay, and movement begins once it is above zero.
    Tween(Clip& clip, const TweenGoal& goal, Duration length, TweenOptions options)
        : _clip(clip), _length(length), _elapsed(-options.delay), _options(std::move(options)) {
        const auto aim = [this](Property property, std::optional<double> to) {
            if (to) _runs.push_back({.property = property, .to = *to});
        };
        aim(Property::X, goal.x);
        aim(Property::Y, goal.y);
        aim(Property::ScaleX, goal.scaleX);
        aim(Property::ScaleY, goal.scaleY);
        aim(Property::Rotation, goal.rotation);
        aim(Property::Alpha, goal.alpha);
        if (_elapsed >= 0s) begin(clip);
    }

private:
    struct Run {
        Property property;
        double from = 0;
        double to = 0;
    };

    void begin(Clip& clip) {
        _begun = true;
        for (Run& run : _runs) {
            // Read only now, so a delayed tween sets off from where the clip stands after the
            // delay.
            run.from = clip.property(run.property);
            clip.mover(run.property) = this;
        }
    }

    void advance() override {
        Clip* clip = _clip.get();
        if (!clip) return finish();
        _elapsed += kStep;
        if (_elapsed <= 0s) return;
        if (!_begun) begin(*clip);

        std::erase_if(_runs, [&](const Run& run) { return clip->mover(run.property) != this; });
        if (_runs.empty()) return finish();

        const bool landed = reached(_elapsed, _length);
        // On landing the share is exactly 1, so the clip gets the goal itself, without rounding.
        // From 1150 to 480, a share of 0.5 gives 815.
        const double share = landed ? 1 : eased(_options.ease, _elapsed / _length);
        for (const Run& run : _runs) clip->setProperty(run.property, std::lerp(run.from, run.to, share));
        if (_options.onUpdate) _options.onUpdate();
        // `onUpdate` may have cancelled this job, and then `onEnd` must not run.
        if (!landed || !live()) return;
        finish();
        if (_options.onEnd) _options.onEnd();
    }

    Ref<Clip> _clip;
    Duration _length;
    Duration _elapsed;
    TweenOptions _options;
    std::vector<Run> _runs;
    bool _begun = false;
};

}  // namespace

std::shared_ptr<Work> makeTween(Clip& clip, const TweenGoal& goal, Duration length, TweenOptions options) {
    return std::make_shared<Tween>(clip, goal, length, std::move(options));
}

}  // namespace zest
