/*
 * Moves clips between frames and makes the children that each frame calls for. Showing, playing
 * from and advancing to a frame all go through goTo, which removes children whose placement has
 * ended, places those that begin, and then sets the tracked properties of the placed ones. play()
 * only lists the clip with the runtime; advanceFrame takes a single step and then handles stops
 * and events.
 */
#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/display/ScrollPane.h"

namespace zest {
namespace {

// Needs at least one key, sorted by frame. Outside the keys the nearest value holds. Between keys
// at frames 1 and 11, frame 6 gives progress 5 / 10 = 0.5, shaped by the ease of the key ahead.
double valueAt(const Track& track, int frame) {
    const auto next = std::ranges::lower_bound(track.keys, frame, {}, &Key::frame);
    if (next == track.keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == track.keys.end()) return last.value;
    const double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, progress));
}

/// Makes the clip for each kind of child.
struct Maker {
    Runtime& runtime;
    const std::shared_ptr<const Pack>& pack;

    std::unique_ptr<Clip> operator()(const part::Nested& nested) const {
        return std::make_unique<Clip>(runtime, Symbol{pack, &pack->clips.at(nested.clip)});
    }
    std::unique_ptr<Clip> operator()(const part::Scroll& scroll) const {
        return std::make_unique<ScrollPane>(runtime, scroll.rect);
    }
    std::unique_ptr<Clip> operator()(const part::Picture& part) const { return leaf(picture(part.picture)); }
    std::unique_ptr<Clip> operator()(const part::Text& text) const {
        return leaf(Label{text.words, text.style});
    }
    std::unique_ptr<Clip> operator()(const part::Tiles& tiles) const {
        return leaf(Tiling{picture(tiles.picture), tiles.rect});
    }
    std::unique_ptr<Clip> operator()(const auto& rectangle) const { return leaf(rectangle); }

    std::unique_ptr<Clip> leaf(Content content) const {
        return std::make_unique<Clip>(runtime, std::move(content));
    }
    // Points at one picture but shares ownership of the whole pack, which so lives as long as the
    // picture is in use.
    std::shared_ptr<const Picture> picture(int index) const { return {pack, &pack->pictures.at(index)}; }
};

}  // namespace

void Clip::showFrame(Frame frame) {
    stop();
    goTo(frame.number);
}

void Clip::showFrame(std::string_view label) {
    if (_symbol.data) {
        const auto cue = std::ranges::find(_symbol.data->cues, label, &Cue::label);
        if (cue != _symbol.data->cues.end()) return showFrame(cue->frame);
    }
    throw std::logic_error(path() + " has no frame labelled " + std::string(label));
}

void Clip::playFrom(Frame frame) {
    goTo(frame.number);
    play();
}

void Clip::play() {
    _playing = frameCount() > 1;
    if (_playing && !std::exchange(_animated, true)) runtime().animate(*this);
}

void Clip::advanceFrame() {
    // Wraps round: of 3 frames, 2 leads to 3 and 3 to 1.
    const int reached = _frame % frameCount() + 1;
    goTo(reached);
    // Stops come before events, so a handler that calls play() has the last word.
    for (const Cue& cue : _symbol.data->cues) {
        if (cue.frame == reached && cue.stops) stop();
    }
    for (const Cue& cue : _symbol.data->cues) {
        if (cue.frame == reached && !cue.event.empty() && alive()) dispatch(cue.event);
    }
}

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, frameCount());
    if (frame == _frame) return;
    const int left = std::exchange(_frame, frame);

    // Backwards, because remove() erases from this list and so shifts only children already
    // visited.
    for (std::size_t i = _children.size(); i-- > 0;) {
        Clip& child = *_children[i];
        if (child._placement && !child._placement->isOn(frame)) child.remove();
    }
    for (const Placement& placement : _symbol.data->children) {
        // A child that was on before keeps its clip and state. If code removed it, it doesn't come
        // back while its placement stays on.
        if (placement.isOn(frame) && !placement.isOn(left)) place(placement);
    }
    for (const auto& child : _children) {
        if (!child->_placement) continue;
        for (const Track& track : child->_placement->tracks) {
            child->setProperty(track.property, valueAt(track, frame));
        }
    }
}

void Clip::place(const Placement& placement) {
    std::unique_ptr<Clip> child = std::visit(Maker{runtime(), _symbol.pack}, placement.part);
    child->_placement = &placement;
    child->_name = placement.name;
    child->_transform = placement.transform;
    child->setRotation(placement.transform.rotation);
    child->_alpha = placement.alpha;
    child->_visible = placement.visible;
    child->_takesInput = placement.takesInput;
    child->goTo(placement.startFrame);

    // It goes just above the nearest child that was drawn below it and that code has not moved since.
    std::size_t depth = _children.size();
    for (; depth > 0; --depth) {
        // Placements are compared by address, which stands for their order in the symbol. With the
        // first, a clip from code and the third present, the second passes over the upper two and
        // goes in at 1.
        const Clip& below = *_children[depth - 1];
        if (below._placement && below._placement < &placement && !below._restacked) break;
    }
    insert(std::move(child), depth);
}

}  // namespace zest
