/*
 * Walks the clip tree once from the stage down and collects what a player could see: clips to
 * press, open screens and the tutorial arrow.
 */
#include "monkey/Glance.h"

namespace zest {
namespace {

constexpr Point kBeyondTheTip{0, 14};

}  // namespace

bool listensToPointer(const Clip& clip) {
    return clip.isListenedTo(kPress) || clip.isListenedTo(kClick) || clip.isListenedTo(kRelease);
}

void Glance::takeIn(const Clip& clip, bool takesInput) {
    if (!clip.visible()) return;
    // One ancestor that takes no input silences everything below it.
    takesInput = takesInput && clip.takesInput();
    if (takesInput && clip.parent() && listensToPointer(clip)) controls.push_back(&clip);
    if (!clip.isPlaced() && !clip.libraryName().empty()) screens.push_back(clip.libraryName());
    if (clip.libraryName() == "arrow") {
        // A later arrow overwrites an earlier one, so the last in drawing order remains.
        arrow = clip.stageTransform().apply(kBeyondTheTip);
        arrowClip = &clip;
    }
    for (const auto& child : clip.children()) takeIn(*child, takesInput);
}

}  // namespace zest
