#include "pack/art/Recipe.h"

#include <sstream>

#include "engine/core/Hash.h"

namespace zest::pack {

std::uint64_t Recipe::key() const {
    constexpr int kBakerVersion = 2;  // raise it when the same recipe is to give other pixels or packing
    std::ostringstream all;
    all << kBakerVersion << ' ' << density.x << ' ' << density.y << ' ' << colour.red << colour.green
        << colour.blue << hashOf(svg);
    if (box) all << ' ' << box->x << ' ' << box->y << ' ' << box->width << ' ' << box->height;
    return hashOf(all.str());
}

}  // namespace zest::pack
