#pragma once

#include "engine/platform/Graphics.h"

namespace zest {

/// Draws with SDL's software renderer, so it needs no window.
class SdlGraphics final : public Graphics {
public:
    Bitmap draw(const DrawList& list, Colour background, int width, int height) override;
    std::string drawPng(const DrawList& list, Colour background, int width, int height) override;
    std::optional<Bitmap> decodePng(std::string_view bytes) override;
};

}  // namespace zest
