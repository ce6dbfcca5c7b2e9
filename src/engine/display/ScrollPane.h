#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// A window on one library clip that may be wider or taller than it. The player drags it, flings it or turns
/// the mouse wheel; a bar along the edge shows that there is more.
class ScrollPane final : public Clip {
public:
    ScrollPane(Runtime& runtime, const Rect& window);

    /// The pane that a clip file placed. Throws if `clip` is anything else.
    static ScrollPane& of(Clip& clip);

    /// Replaces what the pane shows, scrolled to its start.
    Clip& setSource(std::string_view libraryName);
    Clip& source() const { return *_source; }
    /// Whether the latest press has moved the content by more than a finger's tremor.
    bool wasDragged() const { return _dragged; }
    /// A pane that holds still shows the start of its content and takes no drag or turn of the wheel.
    void holdStill(bool still);

private:
    void grab(Point pointer);
    void letGo();
    void scrollTo(double offset);
    void drawBar();
    double along(Point point) const { return _across ? point.x : point.y; }

    Rect _window;
    Clip& _view;
    Clip& _track;
    Clip& _thumb;
    Ref<Clip> _source;
    Owner _motion{this};
    bool _across = true;
    bool _dragged = false;
    bool _still = false;
    double _range = 0;
    double _offset = 0;
    double _speed = 0;  // pixels a step
};

}  // namespace zest
