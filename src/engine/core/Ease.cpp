/*
 * Turns linear progress into eased progress with one closed formula per curve, and keeps no state.
 */
#include "engine/core/Ease.h"

namespace zest {
namespace {

// Four parabolas of one width factor, each meeting its neighbour at height 1. At t = 1/2.75 the
// first gives 1 * 1 + 0, and the second gives 0.5 * 0.5 + 0.75, also 1.
double bounce(double t) {
    const auto arc = [t](double middle, double lowest) {
        const double offset = t * 2.75 - middle;
        return offset * offset + lowest;
    };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

}  // namespace

double eased(Ease ease, double progress) {
    constexpr double kOvershoot = 1.70158;
    const double left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return progress < 0.5 ? 2 * progress * progress : 1 - 2 * left * left;
        // Starts at 0 and ends at 1, but passes 1 on the way: at progress 0.5 it gives about
        // 1.088.
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Bounce: return bounce(progress);
        case Ease::Step: return progress < 1 ? 0 : 1;
    }
    return progress;
}

}  // namespace zest
