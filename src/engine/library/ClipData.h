#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"

// What `pack` makes of the clip files (docs/clip-format.md): templates and loops are written out, and
// clips and pictures are numbered within their pack.

namespace zest {

/// What keys and tweens can move.
enum class Property : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha };

struct Key {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::Linear;  // of the run that ends here
};

struct Track {
    Property property = Property::X;
    std::vector<Key> keys;  // in frame order
};

enum class Align : std::uint8_t { Centre, Left, Right };

struct TextStyle {
    int size = 20;
    int width = 300;
    int lines = 1;
    Align align = Align::Centre;
    Colour colour;
    bool outlined = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// The kinds of child.
namespace part {

struct Nested {
    int clip = 0;
};
struct Picture {
    int picture = 0;
};
struct Text {
    std::string words;
    TextStyle style;
};
struct Fill {
    Rect rect;
    Colour colour;
};
struct Tiles {
    int picture = 0;
    Rect rect;
};
struct Area {
    Rect rect;
};
struct Mask {
    Rect rect;
};
struct Scroll {
    Rect rect;
};

}  // namespace part

using Part = std::variant<part::Nested, part::Picture, part::Text, part::Fill, part::Tiles, part::Area,
                          part::Mask, part::Scroll>;

/// One child of a clip, over the frames that it is on.
struct Placement {
    std::string name;
    Part part;
    int firstFrame = 1;
    int lastFrame = 1;
    Transform transform;
    double alpha = 1;
    bool visible = true;
    bool takesInput = true;
    int startFrame = 1;
    std::vector<Track> tracks;

    bool isOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

/// What is attached to one frame.
struct Cue {
    int frame = 1;
    std::string label;
    std::string event;
    bool stops = false;
};

struct ClipData {
    std::string name;       // empty for a group; a template's name without its arguments
    bool exported = false;  // code may create it by its name
    int frames = 1;
    bool plays = false;
    bool button = false;
    std::optional<Rect> box;
    std::vector<Placement> children;  // from the bottom up
    std::vector<Cue> cues;
};

}  // namespace zest
