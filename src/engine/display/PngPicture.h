#pragma once

#include <string_view>

namespace zest {

class Clip;

/// Adds the picture of a PNG file to `holder`, centred in its box and as large as fits. Bytes that are no
/// such file add nothing and give false.
bool addPng(Clip& holder, std::string_view bytes);

}  // namespace zest
