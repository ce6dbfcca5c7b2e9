/*
 * Flattens a clip and what lies in it into sprites in painting order, bottom first. Collector
 * walks the tree with a Pen that gathers transform, opacity, window and layer on the way down; it
 * is passed on by value, so what one child narrows doesn't reach its siblings. What falls outside
 * the window is left out, and a large opaque sprite strikes out the earlier ones it hides.
 */
#include "engine/display/DrawList.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/display/Damage.h"

namespace zest {
namespace {

constexpr double kLineHeight = 1.25;
constexpr double kPressedScale = 0.94;
constexpr double kLeastCover = 100 * 100;  // a smaller area hides too little to be worth a search

/// What a clip hands down to its children.
struct Pen {
    Transform transform;
    double alpha = 1;
    Rect window;
    // 0 for no layer, otherwise a place in the list of layers, counted from 1.
    int layer = 0;
};

class Collector {
public:
    Collector(DrawList& list, const Clip* pressedButton)
        : _sprites(list.sprites), _layers(list.layers), _pressedButton(pressedButton) {}

    void collect(const Clip& clip, Pen pen) {
        // Only the outermost sliding clip opens a layer; one inside it stays in that layer.
        if (clip.slides() && pen.layer == 0) {
            _layers.push_back(pen.transform);
            pen.layer = static_cast<int>(_layers.size());
        }
        // The clip's own content is drawn before the mask narrows the window, so the mask cuts
        // only the children.
        std::visit([&](const auto& content) { draw(content, pen); }, clip.content());
        if (const auto mask = clip.maskRect()) {
            pen.window = pen.window.intersection(pen.transform.apply(*mask));
        }
        if (pen.window.empty()) return;
        for (const auto& child : clip.children()) {
            if (!child->visible() || child->alpha() <= 0) continue;
            collect(*child,
                    {pen.transform * placeOf(*child), pen.alpha * child->alpha(), pen.window, pen.layer});
        }
    }

private:
    Transform placeOf(const Clip& clip) const {
        if (&clip != _pressedButton) return clip.transform();
        // Shrinks about the centre: a centre at x 100 would come to 94, and is moved 6 back.
        return clip.transform() * Transform{.position = clip.localBounds().centre() * (1 - kPressedScale),
                                            .scale = {kPressedScale, kPressedScale}};
    }

    void draw(std::monostate, const Pen&) {}
    void draw(const part::Area&, const Pen&) {}
    void draw(const part::Mask&, const Pen&) {}
    void draw(const part::Fill& fill, const Pen& pen) { put({fill.colour, fill.rect}, pen, true); }

    void draw(const Label& label, const Pen& pen) {
        if (!label.words.empty()) put({label, label.box()}, pen, false);
    }

    void draw(const std::shared_ptr<const Picture>& picture, const Pen& pen) {
        put({picture, picture->rect}, pen, picture->opaque);
    }

    void draw(const Tiling& tiling, Pen pen) {
        pen.window = pen.window.intersection(pen.transform.apply(tiling.rect));
        // Done once for the whole area, as a single tile may be too small to count, and before the
        // tiles are listed, or it would strike them out too.
        if (tiling.tile->opaque) cover(pen.window, pen);
        const double width = tiling.tile->rect.width;
        const double height = tiling.tile->rect.height;
        // Tiles are listed whole and the window cuts the last: a width of 250 takes three tiles of
        // 100.
        for (double y = tiling.rect.y; y < tiling.rect.bottom(); y += height) {
            for (double x = tiling.rect.x; x < tiling.rect.right(); x += width) {
                put({.look = tiling.tile, .rect = {x, y, width, height}, .snaps = true}, pen, false);
            }
        }
    }

    void put(Sprite sprite, const Pen& pen, bool opaque) {
        const Rect shown = pen.transform.apply(sprite.rect).intersection(pen.window);
        if (shown.empty()) return;
        if (opaque) cover(shown, pen);
        sprite.transform = pen.transform;
        sprite.alpha = pen.alpha;
        sprite.window = pen.window;
        sprite.layer = pen.layer;
        _sprites.push_back(std::move(sprite));
    }

    /// What lies wholly under something opaque need not be drawn.
    void cover(const Rect& area, const Pen& pen) {
        // Anything see-through hides nothing, and a turned shape doesn't fill its upright
        // rectangle.
        if (pen.alpha < 1 || pen.transform.rotation != 0 || area.width * area.height < kLeastCover) return;
        std::erase_if(_sprites, [&area](const Sprite& sprite) { return area.encloses(reachOf(sprite)); });
    }

    std::vector<Sprite>& _sprites;
    std::vector<Transform>& _layers;
    const Clip* _pressedButton;
};

}  // namespace

Rect Label::box() const {
    const double width = style.width;
    const double height = style.lines * style.size * kLineHeight;
    // Alignment puts x 0 at the left edge, the right edge or the middle. y 0 is the middle: 2
    // lines of size 20 are 50 high, from -25.
    const double left = style.align == Align::Left ? 0 : style.align == Align::Right ? -width : -width / 2;
    return {left, -height / 2, width, height};
}

DrawList drawList(const Clip& clip, const Rect& window) {
    Runtime& runtime = clip.runtime();
    DrawList list{.font = runtime.library().file("font")};
    // The pen starts without the clip's own transform, opacity or visibility, so the list is in
    // the clip's own coordinates.
    Collector{list, runtime.pointer().pressedButton()}.collect(clip, {.window = window});
    return list;
}

}  // namespace zest
