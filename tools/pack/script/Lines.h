#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/Problems.h"

namespace zest::pack {

/// A line of a clip file, without its comment, and the lines indented under it.
struct Line {
    Where where;
    std::string text;
    std::vector<Line> body;

    std::string_view keyword() const;
    /// What follows the keyword.
    std::string_view rest() const;
};

std::vector<Line> readLines(std::string_view source, const std::string& file, Problems& problems);

}  // namespace zest::pack
