/*
 * Parses the whole feed at once and copies the texts out, so the entries outlive the XML document.
 */
#include "game/moregames/Feed.h"

#include <pugixml.hpp>

namespace zest {

std::vector<FeedEntry> readFeed(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return {};
    }

    std::vector<FeedEntry> entries;
    for (const pugi::xml_node entry : document.child("data").child("GAME")) {
        // Text between the elements is a node too, and would become an entry of empty strings.
        if (entry.type() != pugi::node_element) continue;
        entries.push_back({entry.child_value("name"), entry.child_value("link"), entry.child_value("icon")});
    }
    return entries;
}

}  // namespace zest
