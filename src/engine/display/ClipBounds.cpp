/*
 * Measures clips and finds the one under a press, walking the tree through each child's transform.
 * Both jobs rest on ownBounds, and a mask among the children limits both what they cover and where
 * they can be pressed.
 */
#include "engine/display/Clip.h"

namespace zest {
namespace {

struct ContentBounds {
    Rect operator()(std::monostate) const { return {}; }
    Rect operator()(const part::Mask&) const { return {}; }
    Rect operator()(const Label& label) const { return label.box(); }
    Rect operator()(const std::shared_ptr<const Picture>& picture) const { return picture->rect; }
    Rect operator()(const auto& rectangle) const { return rectangle.rect; }
};

}  // namespace

Rect Clip::ownBounds() const {
    // A clip with a symbol answers with its declared box alone, or an empty one; its content isn't
    // asked.
    return _symbol.data ? _symbol.data->box.value_or(Rect{}) : std::visit(ContentBounds{}, _content);
}

Rect Clip::localBounds() const {
    Rect bounds = ownBounds();
    if (!bounds.empty()) return bounds;
    for (const auto& child : _children) bounds = bounds.united(child->_transform.apply(child->localBounds()));
    const auto mask = maskRect();
    return mask ? bounds.intersection(*mask) : bounds;
}

Transform Clip::stageTransform() const {
    return _parent ? _parent->stageTransform() * _transform : _transform;
}

std::optional<Rect> Clip::maskRect() const {
    for (const auto& child : _children) {
        if (const auto* mask = std::get_if<part::Mask>(&child->_content)) {
            return child->_transform.apply(mask->rect);
        }
    }
    return std::nullopt;
}

Clip* Clip::pick(Point local) {
    if (!_visible || !_takesInput) return nullptr;
    if (const auto mask = maskRect(); !mask || mask->contains(local)) {
        // Last to first, since later children lie on top. The mask limits only the children: the
        // clip's own bounds still take a press outside it.
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            if (Clip* picked = (*child)->pick((*child)->_transform.undo(local))) return picked;
        }
    }
    return ownBounds().contains(local) ? this : nullptr;
}

}  // namespace zest
