#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// Makes a clip a button for as long as this object lives: it acts on the press, and shows its second
/// frame while the pointer is over it.
class ButtonClass final : public Owner {
public:
    enum class Look { TwoFrames, Unchanged };

    ButtonClass(Owner* parent, Clip& clip, Handler onPress, Look look = Look::TwoFrames) : Owner(parent) {
        on(clip, kPress, std::move(onPress));
        if (look == Look::Unchanged) return;
        on(clip, kOver, [&clip] { clip.showFrame(ButtonFrame::Hovered); });
        on(clip, kOut, [&clip] { clip.showFrame(ButtonFrame::Plain); });
    }

private:
    enum class ButtonFrame { Plain = 1, Hovered };
};

}  // namespace zest
