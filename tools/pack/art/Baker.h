#pragma once

#include <filesystem>
#include <vector>

#include "engine/library/Pack.h"
#include "pack/Problems.h"
#include "pack/art/Recipe.h"

namespace zest::pack {

/// The pictures of these recipes. Those that the cache folder lacks are drawn, on all cores, and kept there.
std::vector<Picture> bake(const std::vector<Recipe>& recipes, const std::filesystem::path& cache,
                          Problems& problems);

}  // namespace zest::pack
