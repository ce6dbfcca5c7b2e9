#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/library/Pack.h"

// Turns assets into packs. Each function throws a `std::runtime_error` that lists every mistake it met,
// with file and line.

namespace zest::pack {

struct Folders {
    std::string assets;  // holds art/, clips/, sounds/ and files/
    std::string cache;   // of baked pictures
};

/// The pack of each module, by its name. The shared clips are checked too.
std::map<std::string, Pack> packModules(const Folders& folders);

/// A pack that exports each part, such as `button("Yes", green)` or `foodItem`, under that very text.
Pack packParts(const Folders& folders, const std::vector<std::string>& parts);

/// A pack that exports one clip for each picture of a sheet such as `levels/food`, named by its id.
Pack packSheet(const Folders& folders, const std::string& sheet);

}  // namespace zest::pack
