/*
 * Decodes a PNG through the platform's graphics and hangs it in the holder as a new child clip,
 * its pixels recompressed in the bands that packs use.
 */
#include "engine/display/PngPicture.h"

#include "engine/Runtime.h"

namespace zest {

bool addPng(Clip& holder, std::string_view bytes) {
    const std::optional<Bitmap> bitmap = holder.runtime().platform().graphics.decodePng(bytes);
    if (!bitmap) return false;

    const Rect box = holder.localBounds();
    // The smaller ratio fits both sides: a 400 by 100 bitmap in a 200 by 200 box gets min(0.5, 2)
    // and shows at 200 by 50.
    const double scale = std::min(box.width / bitmap->width, box.height / bitmap->height);
    const Point half = Point{bitmap->width / 2.0, bitmap->height / 2.0} * scale;
    holder.add<Clip>(holder.runtime(), std::make_shared<const Picture>(Picture{
                                           .key = std::hash<std::string_view>{}(bytes),
                                           .rect = Rect::between(box.centre() - half, box.centre() + half),
                                           .width = bitmap->width,
                                           .height = bitmap->height,
                                           .packed = compress(*bitmap),
                                       }));
    return true;
}

}  // namespace zest
