/*
 * Draws a recipe's SVG into a bitmap with librsvg and cairo, and encodes bitmaps as PNG. With a
 * box, `rasterise` draws just that; without one, `drawTrimmed` gets the extent of the shapes from
 * `outline`, calls `draw` with growing room and crops to the ink. `parse` wraps the SVG anew each
 * time, with a view box that selects the part to show. Cairo works with premultiplied alpha, so
 * `rasterise` undoes it after drawing and `encodePng` applies it again.
 */
#include "pack/art/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/Owned.h"
#include "pack/Problems.h"
#include "pack/art/Pixels.h"

// The text stack keeps its caches until the process ends, which the leak sanitizer would report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:librsvg\nleak:libglib\n";
}

namespace zest::pack {
namespace {

using Svg = Owned<RsvgHandle, g_object_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

void check(GError* error) {
    // Takes ownership, so the error is freed even on the throw, after `Mistake` has copied its
    // message.
    const Owned<GError, g_error_free> owned(error);
    if (owned) throw Mistake(owned->message);
}

Surface surfaceOver(Bitmap& bitmap) {
    // The surface borrows the pixels: the bitmap must outlive it and must not be resized
    // meanwhile.
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                       bitmap.width * 4));
}

/// A document that stretches `view` over whatever it is drawn on.
Svg parse(const Recipe& recipe, const Rect& view) {
    std::ostringstream text;
    // The default six digits would turn 1234.5678 into 1234.57 and shift the view.
    text.precision(10);
    // `color` is what `currentColor` in the SVG refers to, and the id is the one `outline` asks
    // for. The unary plus makes a byte print as a number, not a character.
    text << "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" << view.x << ' '
         << view.y << ' ' << view.width << ' ' << view.height << "'><g id='picture' color='rgb("
         << +recipe.colour.red << ',' << +recipe.colour.green << ',' << +recipe.colour.blue << ")'>"
         << recipe.svg << "</g></svg>";
    const std::string document = text.str();
    GError* error = nullptr;
    Svg svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    check(error);
    return svg;
}

/// Where the shapes lie. Clipping makes the ink smaller than this, and filters make it larger.
Rect outline(const Recipe& recipe) {
    constexpr RsvgRectangle kViewport{0, 0, 16, 16};
    // Runs from -2048 to 4096 on both axes, which bounds the canvas for shapes that lie far out.
    constexpr Rect kFarthest{-2048, -2048, 6144, 6144};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    // View box and viewport have the same size, so the geometry comes back in the picture's own
    // units.
    const Svg svg = parse(recipe, {0, 0, kViewport.width, kViewport.height});
    rsvg_handle_get_geometry_for_layer(svg.get(), "#picture", &kViewport, &ink, &logical, &error);
    check(error);
    return Rect{ink.x, ink.y, ink.width, ink.height}.intersection(kFarthest);
}

/// With premultiplied alpha.
Bitmap draw(const Recipe& recipe, const Rect& view) {
    constexpr double kLongestSide = 16384;
    // A view of 10.4 by 0.2 at density 2 gives 21 by 1 pixels, and the view is stretched to fill
    // them.
    const double width = std::max(1.0, std::round(view.width * recipe.density.x));
    const double height = std::max(1.0, std::round(view.height * recipe.density.y));
    // Tested as doubles, before the casts to `int` below could overflow.
    if (std::max(width, height) > kLongestSide) throw Mistake("the picture is too large");

    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height), {}};
    // New pixels are zero, so the drawing starts on a transparent ground.
    bitmap.pixels.resize(static_cast<std::size_t>(width * height));
    const Surface surface = surfaceOver(bitmap);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(recipe, view).get(), context.get(), &viewport, &error);
    check(error);
    cairo_surface_flush(surface.get());
    return bitmap;
}

Rect grown(const Rect& rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

Rect scaledBy(const Rect& rect, Point factor) {
    return {rect.x * factor.x, rect.y * factor.y, rect.width * factor.x, rect.height * factor.y};
}

Point inverse(Point factor) {
    return {1 / factor.x, 1 / factor.y};
}

Rect roundedOut(const Rect& rect) {
    return Rect::between({std::floor(rect.x), std::floor(rect.y)},
                         {std::ceil(rect.right()), std::ceil(rect.bottom())});
}

/// Draws with ever more room around the shapes, until the ink and its clear margin fit.
Raster drawTrimmed(const Recipe& recipe) {
    constexpr double kMargin = 1;  // bitmap pixels, as are the rectangles here
    constexpr double kMostRoom = 256;
    // Whole pixels here make the canvas a whole number of pixels too, so `draw` does not stretch
    // it and `cropped` gets the whole numbers it needs.
    const Rect shapes = roundedOut(scaledBy(outline(recipe), recipe.density));
    for (double room = 4; !shapes.empty(); room *= 4) {
        const Rect canvas = grown(shapes, room);
        const Bitmap bitmap = draw(recipe, scaledBy(canvas, inverse(recipe.density)));
        const Rect ink = inkOf(bitmap);
        if (ink.empty()) break;
        Rect kept = grown(ink, kMargin).intersection({0, 0, canvas.width, canvas.height});
        // Ink at the canvas edge may have been cut off, so the room goes 4, 16, 64, 256; at 256
        // the result is taken as it is.
        if (kept != grown(ink, kMargin) && room < kMostRoom) continue;
        // For shapes (0, 0, 10, 10) and room 4 the canvas starts at -4. Ink from 2 to 16 is kept
        // from 1 to 17 and so placed at -3, 16 wide; at density 2 that is -1.5, 8 wide.
        const Rect placed{canvas.x + kept.x, canvas.y + kept.y, kept.width, kept.height};
        return {scaledBy(placed, inverse(recipe.density)), cropped(bitmap, kept)};
    }
    // Without shapes or ink the result is one clear pixel, so the bitmap still has a size.
    return {{}, {1, 1, {0}}};
}

}  // namespace

Raster rasterise(const Recipe& recipe) {
    Raster raster = recipe.box ? Raster{*recipe.box, draw(recipe, *recipe.box)} : drawTrimmed(recipe);
    unpremultiply(raster.bitmap);
    bleed(raster.bitmap);
    return raster;
}

// Takes a copy, because `premultiply` changes the pixels in place.
std::string encodePng(Bitmap bitmap) {
    premultiply(bitmap);
    std::string png;
    // Cairo wants a plain function pointer, so the lambda captures nothing and gets `png` through
    // its first argument.
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surfaceOver(bitmap).get(), append, &png);
    return png;
}

}  // namespace zest::pack
