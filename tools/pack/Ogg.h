#pragma once

#include <string_view>

namespace zest::pack {

/// How long an Ogg Vorbis file plays. Throws a `Mistake` if it is none.
double oggSeconds(std::string_view ogg);

}  // namespace zest::pack
