#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// The customer's patience, which the bar on the ticket both shows and measures.
class Patience final : public Owner {
public:
    Patience(Owner* parent, Clip& mask, Duration length) : Owner(parent), _mask(mask), _length(length) {}

    void start(Action onEnd) {
        tween(_mask, {.y = kDrainedY}, _length, {.ease = Ease::Linear, .onEnd = std::move(onEnd)});
    }

    Duration used() const { return _length * (_mask.y() / kDrainedY); }

private:
    static constexpr double kDrainedY = 121;

    Clip& _mask;
    Duration _length;
};

}  // namespace zest
