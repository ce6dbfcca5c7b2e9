/*
 * Builds SVG content around one element by copying it and whatever it refers to, even across
 * sheets. `run` calls `include`, which copies into `defs`; `copy` hands the links it meets to
 * `resolved`, which calls `include` again for the target. Ids and classes get their sheet's
 * prefix, so equal names from two sheets stay apart. `_included`, `_open` and `_styled` record
 * what was copied, what is being copied and whose styles are in, which keeps this recursion
 * finite.
 */
#include "pack/art/Extract.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "pack/script/Text.h"

namespace zest::pack {
namespace {

constexpr auto kHouseStyle = "style";

/// What goes before the ids and classes of a sheet, so that sheets can meet in one document.
std::string prefixOf(const Sheet& sheet) {
    // The sheet `levels/food` gets `_levels_food-`.
    std::string prefix = "_" + sheet.name() + "-";
    std::ranges::replace(prefix, '/', '_');
    return prefix;
}

std::string withOwnSelectors(std::string_view css, const Sheet& sheet) {
    std::string renamed;
    int depth = 0;
    for (const char c : css) {
        depth += (c == '{') - (c == '}');
        renamed += c;
        // Dots within braces belong to values, so `.leaf{opacity:.5}` becomes
        // `._levels_food-leaf{opacity:.5}`.
        if (c == '.' && depth == 0) renamed += prefixOf(sheet);
    }
    return renamed;
}

// The plain name stays beside the prefixed one, because house rules keep their plain selectors:
// `leaf` becomes `leaf _levels_food-leaf`.
std::string withOwnClasses(const std::string& classes, const Sheet& sheet) {
    std::string all = classes;
    if (sheet.styles().empty()) return all;
    std::istringstream names(classes);
    for (std::string name; names >> name;) all += " " + prefixOf(sheet) + name;
    return all;
}

class Extractor {
public:
    explicit Extractor(Gallery& gallery) : _gallery(gallery), _house(gallery.sheet(kHouseStyle)) {
        addStyles(_house);
    }

    std::string run(const Sheet& sheet, pugi::xml_node element) {
        const std::string id = include(sheet, element);
        // Nothing inside `defs` is drawn by itself, so this `use` is what shows the copy.
        _document.append_child("use").append_attribute("href") = ("#" + id).c_str();
        std::ostringstream text;
        _document.print(text, "", pugi::format_raw);
        return text.str();
    }

private:
    /// Copies an element once, and returns the id of the copy.
    std::string include(const Sheet& sheet, pugi::xml_node element) {
        const std::string id = prefixOf(sheet) + element.attribute("id").value();
        // Must come before the test of `_included`: an id enters that set before its copy is done,
        // so a `use` of its own ancestor would pass as already copied.
        if (_open.contains(id)) throw Mistake(sheet.where(element).text() + ": it refers to itself");
        addStyles(sheet);
        if (_included.insert(id).second) {
            _open.insert(id);
            copy(sheet, element, _defs).append_attribute("id") = id.c_str();
            _open.erase(id);
        }
        return id;
    }

    void addStyles(const Sheet& sheet) {
        // Marked before the loop, since a `url()` in these styles can lead back to this sheet
        // through `include`.
        if (!_styled.insert(&sheet).second) return;
        for (const pugi::xml_node style : sheet.styles()) {
            const std::string css = withUrlsResolved(style.text().get(), sheet, style);
            const std::string scoped = &sheet == &_house ? css : withOwnSelectors(css, sheet);
            _document.append_child("style").text() = scoped.c_str();
        }
    }

    // Leaves ids out, and `include` gives one to each copy it makes. A link to a nested element
    // thus makes a separate copy in `defs`, and no id occurs twice.
    pugi::xml_node copy(const Sheet& sheet, pugi::xml_node from, pugi::xml_node parent) {
        if (from.type() != pugi::node_element) return parent.append_copy(from);
        pugi::xml_node to = parent.append_child(from.name());
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const std::string name = attribute.name();
            const std::string value = attribute.value();
            if (name == "href" || name == "xlink:href") {
                // Both spellings come out as plain `href`, so the result needs no `xlink`
                // namespace.
                to.append_attribute("href") = resolved(value, sheet, from).c_str();
            } else if (name == "class") {
                to.append_attribute("class") = withOwnClasses(value, sheet).c_str();
            } else if (name != "id") {
                to.append_attribute(name.c_str()) = withUrlsResolved(value, sheet, from).c_str();
            }
        }
        for (const pugi::xml_node child : from.children()) copy(sheet, child, to);
        return to;
    }

    std::string withUrlsResolved(std::string text, const Sheet& sheet, pugi::xml_node user) {
        constexpr std::string_view kOpening = "url(";
        for (auto at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            const std::size_t length = text.find(')', at) - at;
            std::string link = text.substr(at, length);
            std::erase_if(link, [](char c) { return c == '\'' || c == '"' || c == ' '; });
            // `url('#sky')` in `levels/food` becomes `url(#_levels_food-sky)`. The next search
            // starts at the new link, so its changed length does not matter.
            text.replace(at, length, resolved(link, sheet, user));
        }
        return text;
    }

    /// Includes what `#id` or `other.svg#id` points to, and returns the link to its copy.
    std::string resolved(const std::string& link, const Sheet& sheet, pugi::xml_node user) {
        // A link without `#`, such as one to an image file, fails below just like a missing
        // target.
        if (const std::size_t hash = link.find('#'); hash != std::string::npos) {
            const std::string id = link.substr(hash + 1);
            // A bare `#id` is sought in the sheet itself, then in the house style; a link that
            // names a file is sought in that file only.
            const Sheet& own = sheet.element(id) ? sheet : _house;
            const Sheet& home = hash == 0 ? own : neighbour(sheet, link.substr(0, hash));
            if (const pugi::xml_node target = home.element(id)) return "#" + include(home, target);
        }
        throw Mistake(sheet.where(user).text() + ": " + cited(link) + " points to nothing");
    }

    const Sheet& neighbour(const Sheet& sheet, const std::string& file) {
        // From `levels/food`, `../common.svg` gives `common`. Normalising matters: a sheet reached
        // by two spellings would otherwise be loaded, prefixed and styled twice.
        const auto path = std::filesystem::path(sheet.name()).parent_path() / file;
        return _gallery.sheet(path.lexically_normal().replace_extension());
    }

    Gallery& _gallery;
    const Sheet& _house;
    pugi::xml_document _document;
    // Appends to `_document`, which must therefore be declared first.
    pugi::xml_node _defs = _document.append_child("defs");
    std::set<std::string> _included;
    std::set<std::string> _open;  // being copied
    std::set<const Sheet*> _styled;
};

}  // namespace

std::string extract(Gallery& gallery, const Sheet& sheet, pugi::xml_node element) {
    return Extractor(gallery).run(sheet, element);
}

}  // namespace zest::pack
