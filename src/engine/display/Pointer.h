#pragma once

#include <optional>

#include "engine/display/Clip.h"

namespace zest {

/// The one pointer, mouse or finger. The platform feeds it in stage coordinates, and it sends the pointer
/// events of Event.h up from their target: the nearest named or code-made clip around the topmost thing hit.
/// Text fields count as part of their parent.
class Pointer {
public:
    explicit Pointer(Clip& stage) : _stage(stage) {}

    void move(Point position, Duration time);
    void press(Point position, Duration time);
    void release(Point position, Duration time);
    void turnWheel(double notches);
    /// The finger has lifted or the mouse has left the window: it is over nothing now.
    void leave();

    Point position() const { return _position; }
    bool isDown() const { return _down; }
    /// The stage itself where nothing is hit.
    Clip& targetAt(Point position) const;
    /// The button that is being held down, and the one that a press would hold, or null.
    const Clip* pressedButton() const { return _pressedButton.get(); }
    const Clip* hoveredButton() const;

    /// Makes `clip` follow the pointer with its origin on it, in place of any other clip.
    void carry(Clip& clip);
    /// Makes `clip` follow the pointer from where it is now, its position kept within `limits`.
    void drag(Clip& clip, const Rect& limits);
    /// Leaves `clip` where it is, if it was following.
    void drop(const Clip& clip);

private:
    struct Follower {
        Ref<Clip> clip;
        Point offset;
        std::optional<Rect> limits;
    };

    Clip* pickAt(Point position) const;
    Point positionInParentOf(const Clip& clip) const;
    void follow();
    void hover(Clip* target);
    void send(std::string_view name, Clip& target);

    Clip& _stage;
    Point _position{-1, -1};
    Duration _time{};
    bool _down = false;
    Ref<Clip> _hovered;
    Ref<Clip> _pressed;
    Ref<Clip> _pressedButton;
    Follower _follower;
};

}  // namespace zest
