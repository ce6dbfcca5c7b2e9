#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/DrawList.h"
#include "engine/library/Bitmap.h"

namespace zest {

/// Pictures off the screen.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The stage with `list` drawn over `background`, in that many pixels.
    virtual Bitmap draw(const DrawList& list, Colour background, int width, int height) = 0;
    /// The same, as a PNG file.
    virtual std::string drawPng(const DrawList& list, Colour background, int width, int height) = 0;
    /// Nothing if the bytes are not a PNG file of a sensible size.
    virtual std::optional<Bitmap> decodePng(std::string_view bytes) = 0;
};

}  // namespace zest
