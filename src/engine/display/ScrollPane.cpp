/*
 * Shows one source clip through a mask and slides it along the axis where it overflows more. Every
 * shift goes through scrollTo, which clamps the offset and redraws the bar, so the two stay in
 * step. A press starts a drag that measures speed, and the release swaps it for a fling that slows
 * down. The handlers of both belong to _motion, so cancelling that ends the movement under way.
 */
#include "engine/display/ScrollPane.h"

#include <cmath>

#include "engine/Runtime.h"

namespace zest {
namespace {

constexpr double kTremor = 10;
constexpr double kPixelsPerNotch = 90;
constexpr double kFriction = 0.92;
constexpr double kBarThickness = 6;
constexpr Colour kTrackColour = Colour::hex(0xdfd2bd);
constexpr Colour kThumbColour = Colour::hex(0xff9d2e);

}  // namespace

ScrollPane::ScrollPane(Runtime& runtime, const Rect& window)
    : Clip(runtime, part::Area{window}),
      _window(window),
      _view(add<Clip>(runtime)),
      _track(add<Clip>(runtime)),
      _thumb(add<Clip>(runtime)) {
    _view.add<Clip>(runtime, part::Mask{window});
    on(*this, kPress, [this](Event& event) {
        if (!_still) grab(event.position);
    });
    on(*this, kWheel, [this](Event& event) {
        if (!_still) scrollTo(_offset - event.notches * kPixelsPerNotch);
    });
}

ScrollPane& ScrollPane::of(Clip& clip) {
    if (auto* pane = dynamic_cast<ScrollPane*>(&clip)) return *pane;
    throw std::logic_error(clip.path() + " is not a scroll pane");
}

Clip& ScrollPane::setSource(std::string_view libraryName) {
    _motion.cancelAll();
    if (_source) _source->remove();
    _source = _view.add(libraryName);

    const Rect bounds = _source->localBounds();
    const Point overflow{bounds.right() - _window.width, bounds.bottom() - _window.height};
    // Content of 500 by 900 in a 300 by 200 window overflows by 200 and 700, so it scrolls
    // downwards with a range of 700; a tie goes across.
    _across = overflow.x >= overflow.y;
    _range = std::max(along(overflow), 0.0);
    scrollTo(0);
    return *_source;
}

void ScrollPane::holdStill(bool still) {
    _still = still;
    if (!still) return;
    _motion.cancelAll();
    _dragged = false;
    scrollTo(0);
}

void ScrollPane::grab(Point pointer) {
    _motion.cancelAll();
    _dragged = false;
    _speed = 0;
    const auto local = [this](Point onStage) { return along(stageTransform().undo(onStage)); };
    // Listening on the stage keeps the drag going when the pointer leaves the pane.
    _motion.on(runtime().stage(), kMove, [this, local, from = local(pointer), start = _offset](Event& event) {
        const double pulled = from - local(event.position);
        _dragged = _dragged || std::abs(pulled) > kTremor;
        if (_dragged) scrollTo(start + pulled);
    });
    _motion.everyStep([this, last = _offset]() mutable {
        // Averages the latest shift into the speed, so holding still before the release halves it
        // each step and little fling is left.
        _speed = std::lerp(_speed, _offset - std::exchange(last, _offset), 0.5);
    });
    _motion.on(runtime().stage(), kRelease, [this] { letGo(); });
}

void ScrollPane::letGo() {
    _motion.cancelAll();
    _motion.everyStep([this] {
        _speed *= kFriction;
        // A speed of 10 falls below half a pixel at the 36th step, which ends the fling.
        if (std::abs(_speed) < 0.5) return _motion.cancelAll();
        scrollTo(_offset + _speed);
    });
}

void ScrollPane::scrollTo(double offset) {
    if (!_source) return;
    _offset = std::clamp(offset, 0.0, _range);
    _source->setPosition(_window.origin() - (_across ? Point{_offset, 0} : Point{0, _offset}));
    drawBar();
}

void ScrollPane::drawBar() {
    const auto bar = [this](double from, double length) {
        if (_range == 0) return Rect{};
        return _across ? Rect{_window.x + from, _window.bottom() - kBarThickness, length, kBarThickness}
                       : Rect{_window.right() - kBarThickness, _window.y + from, kBarThickness, length};
    };
    const double length = along({_window.width, _window.height});
    // With a window of 300 and a range of 600 the share is a third: the thumb is 100 long and at
    // offset 600 starts at 200, flush with the track's end.
    const double shownShare = length / (length + _range);
    _track.setContent(part::Fill{bar(0, length), kTrackColour});
    _thumb.setContent(part::Fill{bar(_offset * shownShare, length * shownShare), kThumbColour});
}

}  // namespace zest
