#include "platform/sdl/SdlGraphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Bitmaps.h"
#include "platform/sdl/Painter.h"

namespace zest {
namespace {

using StreamHandle = Owned<SDL_RWops, SDL_RWclose>;

Bitmap blank(int width, int height) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

std::string encodePng(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    std::string png(bitmap.pixels.size() * 5 + 1024, '\0');  // more than even noise would take
    const StreamHandle stream{SDL_RWFromMem(png.data(), static_cast<int>(png.size()))};
    if (IMG_SavePNG_RW(surfaceOver(bitmap).get(), stream.get(), SDL_FALSE) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

/// Checked before decoding, since a small file can claim a vast picture.
bool claimsSensibleSize(std::string_view png) {
    constexpr std::size_t kSizeOffset = 16;
    constexpr std::uint32_t kLongestSide = 2048;
    std::uint32_t sides[2];
    if (png.size() < kSizeOffset + sizeof sides) return false;
    SDL_memcpy(sides, png.data() + kSizeOffset, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= kLongestSide && SDL_SwapBE32(sides[1]) <= kLongestSide;
}

/// The whole pixels of a picture of the stage, `scale` pixels to a unit, that the sprites may touch.
SDL_Rect touchedBy(const DrawList& list, Point scale) {
    Rect touched;
    for (const Sprite& sprite : list.sprites) touched = touched.united(sprite.window.intersection(kStage));
    if (touched.empty()) return {};
    constexpr double kRounding = 1e-6;
    const auto from = [](double x) { return static_cast<int>(std::floor(x + kRounding)); };
    const auto to = [](double x) { return static_cast<int>(std::ceil(x - kRounding)); };
    const int left = from(touched.x * scale.x);
    const int top = from(touched.y * scale.y);
    return {left, top, to(touched.right() * scale.x) - left, to(touched.bottom() * scale.y) - top};
}

/// The software renderer knows only whole pixels, so the part is drawn twice as fine and halved. Its pictures
/// need be no finer than the picture, which spares three quarters of their memory.
Bitmap drawnFinely(const DrawList& list, Colour background, const SDL_Rect& part, Point scale) {
    Bitmap fine = blank(part.w * 2, part.h * 2);
    const SurfaceHandle surface = surfaceOver(fine);
    const RendererHandle renderer{made(SDL_CreateSoftwareRenderer(surface.get()), "draw a picture")};
    Painter painter{renderer.get(),
                    {part.x / scale.x, part.y / scale.y, part.w / scale.x, part.h / scale.y},
                    std::max(scale.x, scale.y)};
    painter.paint(list, {.background = background});
    SDL_RenderFlush(renderer.get());
    return halved(fine);
}

}  // namespace

Bitmap SdlGraphics::draw(const DrawList& list, Colour background, int width, int height) {
    // Only what the sprites may touch is drawn, which spares much memory when that is a small part, and that
    // before the picture is made, so that the two do not take memory at once.
    const Point scale{width / kStage.width, height / kStage.height};
    const SDL_Rect part = touchedBy(list, scale);
    const Bitmap drawn = SDL_RectEmpty(&part) ? Bitmap{} : drawnFinely(list, background, part, scale);
    Bitmap picture = blank(width, height);
    std::ranges::fill(picture.pixels, pixelOf(background));
    for (int row = 0; row < drawn.height; ++row) {
        std::ranges::copy_n(&drawn.pixels[static_cast<std::size_t>(row) * drawn.width], drawn.width,
                            &picture.pixels[static_cast<std::size_t>(part.y + row) * width + part.x]);
    }
    return picture;
}

std::string SdlGraphics::drawPng(const DrawList& list, Colour background, int width, int height) {
    return encodePng(draw(list, background, width, height));
}

std::optional<Bitmap> SdlGraphics::decodePng(std::string_view bytes) {
    if (!claimsSensibleSize(bytes)) return std::nullopt;
    const StreamHandle stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
    const SurfaceHandle decoded{IMG_LoadPNG_RW(stream.get())};
    if (!decoded) return std::nullopt;

    Bitmap bitmap = blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

}  // namespace zest
