#include "game/reusables/ui/VeilHandOver.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "game/reusables/ui/Outpost.h"

namespace zest {
namespace {

// The black fill behind every popup.
constexpr std::string_view kVeil = "dimmer";

/// How much of a veil's darkness the veils in `clip` showed, at the most.
double veilShown(const Clip& clip, double alpha = 1) {
    if (!clip.visible()) return 0;
    alpha *= clip.alpha();
    if (clip.libraryName() == kVeil) return alpha;
    double shown = 0;
    for (const auto& child : clip.children()) shown = std::max(shown, veilShown(*child, alpha));
    return shown;
}

Clip* veilOf(const Clip& popup) {
    const auto& children = popup.children();
    const auto veil =
        std::ranges::find(children, kVeil, [](const auto& child) { return child->libraryName(); });
    return veil == children.end() ? nullptr : veil->get();
}

}  // namespace

void keepStageDimmed(Clip& popup, Duration fade) {
    double left = 0;
    for (const auto& gone : popup.runtime().justRemoved()) left = std::max(left, veilShown(*gone));
    Clip* veil = veilOf(popup);
    Clip* parent = popup.parent();
    if (left == 0 || !veil || !parent) return;

    // Its own veil would fade with it, so a copy that lies beneath it and keeps its alpha takes its part.
    Clip& standIn = parent->add<Clip>(popup.runtime(), veil->symbol());
    standIn.setDepth(popup.depth());
    standIn.setPosition(popup.transform().apply(veil->position()));
    standIn.setAlpha(left);
    veil->setVisible(false);
    standIn.tween(standIn, {.alpha = 1}, fade, {.onEnd = [&standIn, veil = Ref{*veil}] {
                      if (veil) veil->setVisible(true);
                      standIn.remove();
                  }});
    outpostOf(popup, standIn);  // should the popup close before it is whole
}

}  // namespace zest
