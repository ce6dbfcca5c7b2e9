#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/library/Pack.h"

namespace zest {

class Clip;

struct Label {
    std::string words;
    TextStyle style;

    /// The field's rectangle about its origin.
    Rect box() const;

    friend bool operator==(const Label&, const Label&) = default;
};

/// One rectangle to draw: a picture, words or a flat colour.
struct Sprite {
    std::variant<std::shared_ptr<const Picture>, Label, Colour> look;
    Rect rect;
    Transform transform;  // from `rect` to the stage
    double alpha = 1;
    Rect window;         // the part of the stage that it may touch
    bool snaps = false;  // its edges go on whole pixels, so that neighbours meet without a seam
    int layer = 0;       // from 1, the sliding clip that it lies in, if any: see `DrawList::layers`

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// All that a frame shows, from the bottom up. Two equal lists look the same, which is how the platform
/// knows that it need not draw.
struct DrawList {
    std::shared_ptr<const PackedFile> font;
    std::vector<Sprite> sprites;
    /// Where each clip that slides lies on the stage, in the order met, the first for layer 1. Sliding clips
    /// within one are not layers of their own.
    std::vector<Transform> layers;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

/// What `clip` shows within `window`, in its own coordinates and without its own transform and alpha.
DrawList drawList(const Clip& clip, const Rect& window = kStage);

}  // namespace zest
