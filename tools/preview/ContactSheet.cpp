/*
 * Packs clips or a sheet from the assets, sets them out in a grid and writes the page as a PNG
 * file. The add functions put each pack into the library of a launched game, then a child on
 * `_page` and a caption in `_captions`, at matching indexes. save() comes last, as it calls
 * layOut(), which scales and places the children and adds masks and captions to the page.
 */
#include "preview/ContactSheet.h"

#include <cmath>
#include <filesystem>

#include "platform/files/WholeFiles.h"

namespace zest {
namespace {

constexpr Colour kPaper = Colour::hex(0xd9cdb8);
constexpr double kCaptionHeight = 14;
// Keeps a small clip from being blown up to fill its cell.
constexpr double kLargestZoom = 2;

/// The game is launched only for its runtime and its font; it never takes a step.
Clip& blankPage(Driver& driver) {
    driver.launch();
    return driver.runtime().systemLayer();
}

// Picks the area to fit into a cell, in the clip's own coordinates: the stage, or the same-sized
// area about the origin, if the clip covers it and passes the height test, and otherwise the full
// bounds.
Rect shownBounds(const Clip& clip) {
    const Rect bounds = clip.localBounds();
    const Rect stageWide = bounds.intersection(kStage);
    if (stageWide == kStage && bounds.y > -kStage.height) return kStage;
    // A level's scene lies about the stage's centre, with things parked off it.
    const Rect centred{-kStage.width / 2, -kStage.height / 2, kStage.width, kStage.height};
    return bounds.intersection(centred) == centred && bounds.height < 2 * kStage.height ? centred : bounds;
}

}  // namespace

ContactSheet::ContactSheet(pack::Folders folders, const std::string& packFolder)
    : _folders(std::move(folders)), _driver({.packFolder = packFolder}), _page(blankPage(_driver)) {}

void ContactSheet::addClips(const std::vector<std::string>& requests) {
    for (const std::string& request : requests) {
        // The search starts after the last bracket, so `pill(a:b):3` is frame 3 of `pill(a:b)`.
        // With no bracket, npos + 1 is 0 and it starts at the front.
        const std::size_t colon = request.find(':', request.rfind(')') + 1);
        const std::string name = request.substr(0, colon);
        const std::string frames = colon == std::string::npos ? "1" : request.substr(colon + 1);

        const auto pack = std::make_shared<const Pack>(pack::packParts(_folders, {name}));
        Library& library = _driver.runtime().library();
        library.add(pack);
        const int first = frames == "all" ? 1 : std::stoi(frames);
        const int last = frames == "all" ? library.symbol(name).data->frames : first;
        for (int frame = first; frame <= last; ++frame)
            addCell(name, frame, name + ":" + std::to_string(frame));
    }
}

void ContactSheet::addSheet(const std::string& sheet) {
    const auto pack = std::make_shared<const Pack>(pack::packSheet(_folders, sheet));
    _driver.runtime().library().add(pack);
    for (const ClipData& clip : pack->clips) {
        if (clip.exported) addCell(clip.name, 1, clip.name);
    }
}

void ContactSheet::addCell(const std::string& name, int frame, const std::string& caption) {
    _page.add(name).showFrame(frame);
    _captions.push_back(caption);
}

void ContactSheet::layOut() {
    const int count = static_cast<int>(_captions.size());
    if (count == 0) throw std::runtime_error("there is nothing to draw");
    // Five clips give 3 columns, as the root of 5 is about 2.24, and 2 rows, as (5 + 2) / 3 rounds
    // down to 2.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const Point cell{kStage.width / columns, kStage.height / rows};
    const double caption = count == 1 ? 0 : kCaptionHeight;

    for (int i = 0; i < count; ++i) {
        Clip& clip = *_page.children()[i];
        const Rect bounds = shownBounds(clip);
        const Point middle{(i % columns + 0.5) * cell.x, (i / columns + 0.5) * cell.y - caption / 2};
        // An empty clip has no size to divide by; it still keeps its cell and caption.
        if (!bounds.empty()) {
            clip.setScale(
                std::min({cell.x / bounds.width, (cell.y - caption) / bounds.height, kLargestZoom}));
            clip.setPosition(middle - bounds.centre() * clip.scale().x);
            // Keeps what lies outside `bounds` from showing in the neighbouring cells.
            clip.add<Clip>(clip.runtime(), part::Mask{bounds});
        }
        if (caption == 0) continue;
        const TextStyle style{
            .size = 10, .width = static_cast<int>(cell.x), .colour = Colour::hex(0), .outlined = false};
        _page.add<Clip>(clip.runtime(), Label{_captions[i], style})
            .setPosition(middle + Point{0, cell.y / 2});
    }
}

void ContactSheet::save(const std::string& file) {
    // Comes first, so that an empty page throws before a folder is made.
    layOut();
    // absolute() gives a bare name such as a.png a parent folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    replaceFile(file, _driver.runtime().platform().graphics.drawPng(drawList(_page), kPaper, 1536, 900));
}

}  // namespace zest
