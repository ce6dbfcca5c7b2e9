#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Emitter.h"
#include "engine/display/DrawList.h"
#include "engine/library/Library.h"

namespace zest {

struct Tiling {
    std::shared_ptr<const Picture> tile;
    Rect rect;
};

/// What a clip is besides its children: nothing for most, and one of these for a leaf.
using Content = std::variant<std::monostate, std::shared_ptr<const Picture>, Label, part::Fill, Tiling,
                             part::Area, part::Mask>;

/// A frame given as a number or as an enumerator.
struct Frame {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Frame(T value) : number(static_cast<int>(value)) {}

    int number;
};

/// A node of the display tree: a screen, a popup, a button, a picture or a text field. Most are made from
/// the library and bring their children and frames with them; a class that drives one derives from it.
///
/// A parent owns its children. A removed clip acts no more from that moment, but stays in memory to the end
/// of the step, so a handler may remove anything, itself included, and go on.
class Clip : public Emitter {
public:
    explicit Clip(Runtime& runtime, Content content = {});
    Clip(Runtime& runtime, std::string_view libraryName);
    Clip(Runtime& runtime, Symbol symbol);

    // The tree.

    const std::string& name() const { return _name; }
    std::string_view libraryName() const;
    /// What a clip like this one is made from: nothing for one that code made.
    const Symbol& symbol() const { return _symbol; }
    /// The names from the stage down, for messages.
    std::string path() const;
    /// Whether it came with a frame of its parent, rather than from code.
    bool isPlaced() const { return _placement != nullptr; }
    Clip* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Clip>>& children() const { return _children; }
    /// Whether `other` is this clip or lies inside it.
    bool contains(const Clip& other) const;

    /// The child at a path such as "mcBar.txtLevel". Unnamed clips are looked through. Throws if there is
    /// none.
    Clip& operator[](std::string_view path) const;
    /// The child named `stem` followed by `number`, such as "mc_3".
    Clip& child(std::string_view stem, int number) const;
    /// All such children, from number 0 for as long as there are any.
    std::vector<Clip*> numbered(std::string_view stem) const;
    Clip* find(std::string_view path) const;

    /// Puts a new library clip on top.
    Clip& add(std::string_view libraryName);
    /// Puts a new `T` on top. It has no parent yet while its constructor runs.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return static_cast<T&>(insert(std::move(made), _children.size()));
    }
    /// Takes this clip away for good. Doing so twice does nothing.
    void remove();

    /// The place among its siblings, from 0 at the bottom.
    int depth() const;
    void setDepth(int depth);
    void raise();

    /// Bubbles: first this clip's listeners hear it, then its parent's, up to the stage.
    void dispatch(std::string_view event) override;
    void dispatch(Event event);

    // Place and look.

    const Transform& transform() const { return _transform; }
    Point position() const { return _transform.position; }
    double x() const { return _transform.position.x; }
    double y() const { return _transform.position.y; }
    Point scale() const { return _transform.scale; }
    /// From -180 to 180 degrees.
    double rotation() const { return _transform.rotation; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    /// Visible, and so are all the clips that it lies in.
    bool shown() const { return _visible && (!_parent || _parent->shown()); }
    bool takesInput() const { return _takesInput; }
    bool isButton() const { return _symbol.data && _symbol.data->button; }

    void setPosition(Point position) { _transform.position = position; }
    void setX(double x) { _transform.position.x = x; }
    void setY(double y) { _transform.position.y = y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double across, double down) { _transform.scale = {across, down}; }
    void setRotation(double degrees);
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }
    void setVisible(bool visible) { _visible = visible; }
    /// With input off, presses pass through this clip and its children.
    void setTakesInput(bool takesInput) { _takesInput = takesInput; }
    /// Whether it is moved about as one, as a dragged map is, so that a screen may shift what it showed of
    /// it.
    bool slides() const { return _slides; }
    void setSlides(bool slides) { _slides = slides; }

    double property(Property property) const;
    void setProperty(Property property, double value);
    /// The tween that last took a property over.
    const Work*& mover(Property property) { return _movers[static_cast<std::size_t>(property)]; }

    const Content& content() const { return _content; }
    void setContent(Content content) { _content = std::move(content); }

    // These four throw unless the clip is a text field.
    const std::string& text() const;
    void setText(std::string words);
    void setText(int number) { setText(std::to_string(number)); }
    void setTextColour(Colour colour);

    // Bounds. None of these cares whether a clip is shown.

    /// Its declared box, or else what its content and children cover, in its own coordinates.
    Rect localBounds() const;
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }
    bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }
    /// From its own coordinates to the stage's.
    Transform stageTransform() const;
    /// Where a mask among its children lets the others show.
    std::optional<Rect> maskRect() const;
    /// The topmost thing in it that takes a press at a point of its own coordinates.
    Clip* pick(Point local);

    // Frames, counted from 1. One beyond either end means that end.

    int frame() const { return _frame; }
    int frameCount() const { return _symbol.data ? _symbol.data->frames : 1; }
    bool playing() const { return _playing; }
    /// Goes to a frame and rests there.
    void showFrame(Frame frame);
    void showFrame(std::string_view label);
    void playFrom(Frame frame);
    void play();
    void stop() { _playing = false; }

private:
    friend class Runtime;

    Clip& insert(std::unique_ptr<Clip> child, std::size_t depth);
    Clip* findChild(std::string_view name) const;
    const Label& label() const;
    Rect ownBounds() const;

    void goTo(int frame);
    void place(const Placement& placement);
    void advanceFrame();

    std::string _name;
    Clip* _parent = nullptr;
    std::vector<std::unique_ptr<Clip>> _children;
    Content _content;

    Transform _transform;
    double _alpha = 1;
    bool _visible = true;
    bool _takesInput = true;
    bool _slides = false;
    std::array<const Work*, 6> _movers{};

    Symbol _symbol;
    const Placement* _placement = nullptr;  // null if code added it
    bool _restacked = false;
    int _frame = 0;
    bool _playing = false;
    bool _animated = false;  // it is on the runtime's list of clips to advance
};

}  // namespace zest
