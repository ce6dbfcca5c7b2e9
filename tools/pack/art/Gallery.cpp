/*
 * Serves sheets and picture recipes by name and keeps both for later calls. `picture` finds the
 * sheet and element, has `extract` gather the SVG and adds the declared box. `extract` calls back
 * into `sheet`, so references to sheets must survive insertions, as they do in a `std::map`.
 */
#include "pack/art/Gallery.h"

#include <algorithm>
#include <sstream>

#include "pack/Files.h"
#include "pack/art/Extract.h"
#include "pack/script/Text.h"

namespace zest::pack {
namespace {

std::optional<Rect> declaredBox(const Sheet& sheet, pugi::xml_node element) {
    std::string text = element.attribute("data-box").value();
    if (text.empty()) return std::nullopt;
    // `0,0,32,16` and `0 0 32 16` read alike.
    std::ranges::replace(text, ',', ' ');
    Rect box;
    if (!(std::istringstream(text) >> box.x >> box.y >> box.width >> box.height) || box.empty()) {
        throw Mistake(sheet.where(element).text() + ": data-box is not \"x y w h\"");
    }
    return box;
}

}  // namespace

const Sheet& Gallery::sheet(const std::string& name) {
    if (const auto known = _sheets.find(name); known != _sheets.end()) return known->second;
    const std::filesystem::path file = _root / (name + ".svg");
    return _sheets.try_emplace(name, name, file, readAsset(file)).first->second;
}

Recipe Gallery::picture(const std::string& name) {
    if (const auto known = _pictures.find(name); known != _pictures.end()) return known->second;
    // Sheet names may hold slashes, so the last one divides: `levels/food/apple` is `apple` in
    // `levels/food`.
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) throw Mistake(cited(name) + " is not SHEET/ID");
    const Sheet& home = sheet(name.substr(0, slash));
    const pugi::xml_node element = home.element(name.substr(slash + 1));
    if (!element) throw Mistake("there is no picture " + cited(name));
    return _pictures[name] = {home.where(element).text(), extract(*this, home, element),
                              declaredBox(home, element)};
}

Recipe Gallery::inlined(const std::string& elements) {
    // The group gives `extract` one element with an id to start from, however many elements the
    // text holds. A box is read from the first of them.
    const Sheet line("", "svg", "<svg><g id='_line'>" + elements + "</g></svg>");
    const pugi::xml_node group = line.root().first_child();
    return {elements, extract(*this, line, group), declaredBox(line, group.first_child())};
}

}  // namespace zest::pack
