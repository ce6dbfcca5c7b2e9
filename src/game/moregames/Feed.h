#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zest {

/// One of the maker's other games.
struct FeedEntry {
    std::string name;
    std::string link;
    std::string icon;  // its address; the packaged feed has none
};

/// The entries of a more-games feed in their order, or none if it is not well formed.
std::vector<FeedEntry> readFeed(std::string_view xml);

}  // namespace zest
