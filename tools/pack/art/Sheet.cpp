/*
 * Parses the text of an SVG file and walks its tree once, so that elements can then be found by id
 * and the <style> elements listed in document order. The source text stays in the object after
 * parsing, because positions in it are turned into line numbers for messages. Nodes handed out are
 * handles into the document, so they must not outlive the sheet.
 */
#include "pack/art/Sheet.h"

#include <algorithm>
#include <set>

#include "pack/script/Text.h"

namespace zest::pack {

Sheet::Sheet(std::string name, std::string file, std::string source)
    : _name(std::move(name)), _file(std::move(file)), _source(std::move(source)) {
    const pugi::xml_parse_result result = _document.load_buffer(_source.data(), _source.size());
    if (!result) throw Mistake(whereAt(result.offset).text() + ": " + result.description());
    index(root());
}

pugi::xml_node Sheet::element(const std::string& id) const {
    const auto found = _elements.find(id);
    return found == _elements.end() ? pugi::xml_node() : found->second;
}

std::vector<std::string> Sheet::pictures() const {
    static const std::set<std::string_view> kDrawn{"g",       "use",  "symbol",  "path",     "rect", "circle",
                                                   "ellipse", "line", "polygon", "polyline", "text", "svg"};
    std::vector<std::string> ids;
    // A root may have several <defs>. Just their direct children count, so a shape inside a listed
    // group is not listed itself.
    for (const pugi::xml_node defs : root().children("defs")) {
        for (const pugi::xml_node node : defs.children()) {
            if (node.attribute("id") && kDrawn.contains(node.name())) {
                ids.emplace_back(node.attribute("id").value());
            }
        }
    }
    return ids;
}

void Sheet::index(pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        // pugixml gives an empty text for a missing attribute, so elements without an id skip the
        // test.
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !_elements.try_emplace(id, node).second) {
            throw Mistake(where(node).text() + ": another element has the id " + cited(id));
        }
        if (std::string_view(node.name()) == "style") _styles.push_back(node);
        index(node);
    }
}

Where Sheet::whereAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(_source).substr(0, static_cast<std::size_t>(offset));
    return {_file, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

}  // namespace zest::pack
