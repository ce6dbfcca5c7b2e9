#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "pack/art/Recipe.h"
#include "pack/art/Sheet.h"

namespace zest::pack {

/// The art folder. It reads a sheet when that is first needed, and throws a `Mistake` for whatever is
/// missing.
class Gallery {
public:
    explicit Gallery(std::filesystem::path root) : _root(std::move(root)) {}

    const Sheet& sheet(const std::string& name);
    /// The picture `SHEET/ID`.
    Recipe picture(const std::string& name);
    /// The picture that these SVG elements draw.
    Recipe inlined(const std::string& elements);

private:
    std::filesystem::path _root;
    std::map<std::string, Sheet> _sheets;
    std::map<std::string, Recipe> _pictures;
};

}  // namespace zest::pack
