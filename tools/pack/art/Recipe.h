#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace zest::pack {

/// All that decides the pixels of one picture.
struct Recipe {
    std::string origin;  // for messages
    std::string svg;     // the content of an <svg> element that needs nothing outside it
    std::optional<Rect> box;
    Colour colour = Colour::hex(0);  // of `currentColor`
    double density = 2;              // bitmap pixels to a stage pixel

    std::uint64_t key() const;
};

}  // namespace zest::pack
