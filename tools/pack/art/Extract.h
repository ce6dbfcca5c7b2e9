#pragma once

#include <string>

#include "pack/art/Gallery.h"

namespace zest::pack {

/// SVG content that draws one element of a sheet, and holds only the elements and styles that it reaches.
std::string extract(Gallery& gallery, const Sheet& sheet, pugi::xml_node element);

}  // namespace zest::pack
