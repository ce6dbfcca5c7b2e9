/*
 * Keeps the display tree: finds clips by name, adds, removes and restacks them, and passes events
 * up through their parents. A parent's list owns its children and runs from bottom to top, so a
 * clip's depth is its index there. Removal hands the clip to the runtime instead of destroying it
 * on the spot, which lets a handler remove the clip it runs on.
 */
#include "engine/display/Clip.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/Runtime.h"

namespace zest {

// Starting on frame 1 makes goTo(1) return at once, before it reaches the symbol data, which is
// null here.
Clip::Clip(Runtime& runtime, Content content) : Emitter(runtime), _content(std::move(content)), _frame(1) {}

Clip::Clip(Runtime& runtime, std::string_view libraryName)
    : Clip(runtime, runtime.library().symbol(libraryName)) {}

Clip::Clip(Runtime& runtime, Symbol symbol) : Emitter(runtime), _symbol(std::move(symbol)) {
    // _frame is still 0, so this counts as a change and puts in the children of frame 1.
    goTo(1);
    if (_symbol.data->plays) play();
}

std::string_view Clip::libraryName() const {
    return _symbol.data ? std::string_view{_symbol.data->name} : std::string_view{};
}

std::string Clip::path() const {
    const std::string above = _parent ? _parent->path() : "";
    const std::string own = _name.empty() ? std::string(libraryName()) : _name;
    return above.empty() || own.empty() ? above + own : above + "." + own;
}

bool Clip::contains(const Clip& other) const {
    return &other == this || (other._parent && contains(*other._parent));
}

Clip& Clip::operator[](std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    throw std::logic_error(this->path() + " has no " + std::string(path) + " on frame " +
                           std::to_string(_frame));
}

Clip& Clip::child(std::string_view stem, int number) const {
    return (*this)[std::string(stem) + std::to_string(number)];
}

std::vector<Clip*> Clip::numbered(std::string_view stem) const {
    // The size of the list is the next number to look for, so the search ends at the first gap:
    // with 0, 1 and 3 present it finds two.
    std::vector<Clip*> found;
    while (Clip* next = find(std::string(stem) + std::to_string(found.size()))) found.push_back(next);
    return found;
}

Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Clip* first = findChild(path.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Clip* Clip::findChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    // Names directly below win over those inside unnamed clips. Only clips that a frame placed are
    // looked through, not those that code added.
    for (const auto& child : _children) {
        if (!child->_name.empty() || !child->_placement) continue;
        if (Clip* found = child->findChild(name)) return found;
    }
    return nullptr;
}

Clip& Clip::add(std::string_view libraryName) {
    return add<Clip>(runtime(), libraryName);
}

Clip& Clip::insert(std::unique_ptr<Clip> child, std::size_t depth) {
    child->_parent = this;
    child->nestIn(*this);
    depth = std::min(depth, _children.size());
    return **_children.insert(_children.begin() + static_cast<std::ptrdiff_t>(depth), std::move(child));
}

void Clip::remove() {
    if (!_parent) return;
    endLife();
    // The slot must be found while the clip is still listed. Its pointer is then moved out, and
    // the parent link is cleared, so a second call stops at the first line.
    const auto slot = _parent->_children.begin() + depth();
    runtime().bury(std::move(*slot));
    std::exchange(_parent, nullptr)->_children.erase(slot);
}

int Clip::depth() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get) -
                            siblings.begin());
}

void Clip::setDepth(int depth) {
    if (!_parent) return;
    const auto slot = _parent->_children.begin() + this->depth();
    std::unique_ptr<Clip> self = std::move(*slot);
    _parent->_children.erase(slot);
    // The clip is out of the list by now, so depth counts among the others: raising the lowest of
    // three passes 3, which insert cuts to 2, the top.
    _parent->insert(std::move(self), static_cast<std::size_t>(std::max(depth, 0)));
    // From now on place() doesn't use this clip as a mark for where new children go.
    _restacked = true;
}

void Clip::raise() {
    if (_parent) setDepth(static_cast<int>(_parent->_children.size()));
}

void Clip::dispatch(std::string_view event) {
    dispatch(Event{.name = event});
}

void Clip::dispatch(Event event) {
    // The way up is fixed first: a handler may take any of these clips out of the tree.
    std::vector<Clip*> way;
    for (Clip* clip = this; clip; clip = clip->_parent) way.push_back(clip);
    event.target = this;
    for (Clip* clip : way) {
        clip->notify(event);
        if (!event.bubbles) break;
    }
}

void Clip::setRotation(double degrees) {
    // Brings any angle into -180 to 180: 270 becomes -90.
    _transform.rotation = std::remainder(degrees, 360.0);
}

double Clip::property(Property property) const {
    switch (property) {
        case Property::X: return x();
        case Property::Y: return y();
        case Property::ScaleX: return scale().x;
        case Property::ScaleY: return scale().y;
        case Property::Rotation: return rotation();
        case Property::Alpha: break;
    }
    return alpha();
}

void Clip::setProperty(Property property, double value) {
    switch (property) {
        case Property::X: return setX(value);
        case Property::Y: return setY(value);
        case Property::ScaleX: return setScale(value, scale().y);
        case Property::ScaleY: return setScale(scale().x, value);
        case Property::Rotation: return setRotation(value);
        case Property::Alpha: return setAlpha(value);
    }
}

const Label& Clip::label() const {
    if (const auto* label = std::get_if<Label>(&_content)) return *label;
    throw std::logic_error(path() + " is not a text field");
}

const std::string& Clip::text() const {
    return label().words;
}

void Clip::setText(std::string words) {
    // The new label is complete before it replaces the old one, whose style it copies.
    _content = Label{std::move(words), label().style};
}

void Clip::setTextColour(Colour colour) {
    Label recoloured = label();
    recoloured.style.colour = colour;
    _content = std::move(recoloured);
}

}  // namespace zest
