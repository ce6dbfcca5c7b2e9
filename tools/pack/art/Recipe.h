#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace zest::pack {

/// Pictures are baked for a screen of 1920 by 1080, the commonest, on which most are then copied pixel for
/// pixel, which costs much less than filtering them.
inline constexpr Point kScreenDensity{1920 / kStage.width, 1080 / kStage.height};

/// All that decides the pixels of one picture.
struct Recipe {
    std::string origin;  // for messages
    std::string svg;     // the content of an <svg> element that needs nothing outside it
    std::optional<Rect> box;
    Colour colour = Colour::hex(0);  // of `currentColor`
    Point density = kScreenDensity;  // bitmap pixels to a stage pixel, across and down

    std::uint64_t key() const;
};

}  // namespace zest::pack
