#include "platform/sdl/SdlGraphics.h"

#include <SDL_image.h>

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

}  // namespace

std::string SdlGraphics::drawPng(const DrawList& list, Colour background, int width, int height) {
    // The software renderer knows only whole pixels, so draw twice as fine and halve that.
    Bitmap fine = blank(width * 2, height * 2);
    const SurfaceHandle surface = surfaceOver(fine);
    const RendererHandle renderer{made(SDL_CreateSoftwareRenderer(surface.get()), "draw a picture")};
    Painter painter{renderer.get()};
    painter.paint(list, {.background = background});
    SDL_RenderFlush(renderer.get());
    return encodePng(halved(fine));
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
