/*
 * Turns a label into a cropped bitmap and the rect where it lies. fit tries sizes downwards,
 * wrapping and measuring with a face kept at one size, and set then draws the chosen lines in
 * pixels, rims first. Sizes and widths are in field units until set multiplies them by the
 * density, and the rect is divided back into units at the end.
 */
#include "platform/sdl/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/sdl/Bitmaps.h"

namespace zest {
namespace {

constexpr int kMeasuringSize = 64;
constexpr std::size_t kLongestText = 400;  // bytes; words can come from a save or a server
constexpr Colour kInk = Colour::hex(0x4a2418);

// In shares of the type size.
constexpr double kLineHeight = 1.22;
constexpr double kCapitalHeight = 0.73;
constexpr double kOutline = 0.11;
constexpr double kSmallest = 0.3;

// In field units and at least 2: size 40 gives 4.4, but size 10 gives 2 and not 1.1.
double outlineAt(double size, const TextStyle& style) {
    return style.outlined ? std::max(2.0, size * kOutline) : 0;
}

void stamp(TTF_Font* face, const std::string& line, Colour colour, SDL_Surface* page, int x, int y) {
    const SurfaceHandle glyphs{
        TTF_RenderUTF8_Blended(face, line.c_str(), {colour.red, colour.green, colour.blue, 255})};
    SDL_Rect place{x, y, 0, 0};
    // A line that yields no glyphs, such as an empty one, is left out without an error.
    if (glyphs) SDL_BlitSurface(glyphs.get(), nullptr, page, &place);
}

/// The part of the page that holds ink, with a clear pixel round it, so that nothing unseen is blended; all
/// of it if it holds none.
SDL_Rect inkOf(const Bitmap& page) {
    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 on a
    // page without ink.
    int left = page.width;
    int top = page.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if ((page.pixels[static_cast<std::size_t>(y) * page.width + x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, page.width, page.height};
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    // Ink in columns 10 to 20 gives left 9 and width 22 - 9 = 13, one clear column on either side
    // unless the page ends there.
    return {left, top, std::min(page.width, right + 2) - left, std::min(page.height, bottom + 2) - top};
}

Bitmap cut(const Bitmap& page, const SDL_Rect& part) {
    Bitmap piece{part.w, part.h};
    piece.pixels.resize(static_cast<std::size_t>(part.w) * part.h);
    for (int y = 0; y < part.h; ++y) {
        const auto row = page.pixels.begin() + static_cast<std::ptrdiff_t>(part.y + y) * page.width + part.x;
        std::copy(row, row + part.w, piece.pixels.begin() + static_cast<std::ptrdiff_t>(y) * part.w);
    }
    return piece;
}

}  // namespace

Typesetter::Typesetter(std::shared_ptr<const PackedFile> font) : _font(std::move(font)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

Typesetter::~Typesetter() {
    // Members are destroyed only after this body, which would be after TTF_Quit, so the faces are
    // closed by hand first.
    _measuring.face.reset();
    _plain.face.reset();
    _outlined.face.reset();
    TTF_Quit();
}

SetWords Typesetter::set(const Label& label, double density) {
    const TextStyle& style = label.style;
    const auto [fitted, lines] = fit(label);
    const int size = std::max(1, static_cast<int>(fitted * density));
    const int outline = static_cast<int>(std::lround(outlineAt(fitted, style) * density));
    const int pitch = static_cast<int>(std::lround(size * kLineHeight));
    // Room for the rim and for glyphs that reach beyond their measured width: size 40 with outline
    // 4 gives 15.
    const int margin = outline + size / 4 + 1;

    std::vector<int> widths(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        TTF_SizeUTF8(face(size, 0), lines[i].c_str(), &widths[i], nullptr);
    // What does not fit even at the smallest size is cut off.
    const int widest = std::min(std::ranges::max(widths), static_cast<int>((style.width + fitted) * density));
    // The share of a line's spare width that goes to its left. With 80 pixels to spare, a centred
    // line starts 40 further in.
    const double leftShare = style.align == Align::Left ? 0 : style.align == Align::Right ? 1 : 0.5;

    // The page starts as the outermost colour, unseen, so that edges blend towards no other.
    const Colour edge = style.outlined ? kInk : style.colour;
    Bitmap page{widest + 2 * margin, static_cast<int>(lines.size()) * pitch + 2 * margin};
    page.pixels.assign(static_cast<std::size_t>(page.width) * page.height,
                       static_cast<std::uint32_t>(edge.red << 16 | edge.green << 8 | edge.blue));
    const SurfaceHandle surface = surfaceOver(page);
    // Centres the capitals in the line's pitch. At size 40 the pitch is 49 and capitals are 29.2
    // high, so the baseline is at 39, with about 10 pixels clear above and below.
    const int baseline = static_cast<int>(std::lround((pitch + size * kCapitalHeight) / 2));
    const auto stampLines = [&](int rim, Colour colour) {
        for (int i = 0; i < std::ssize(lines); ++i) {
            const int x = margin + static_cast<int>((widest - widths[i]) * leftShare);
            // Rendered glyphs start one ascent above the baseline. An outlined line grows by the
            // rim on each side, so it is stamped that much further up and left to stay centred
            // behind its fill.
            const int y = margin + i * pitch + baseline - TTF_FontAscent(face(size, 0));
            stamp(face(size, rim), lines[i], colour, surface.get(), x - rim, y - rim);
        }
    };
    // All rims go down before any fill, or the rim of one line could cover letters of the line
    // above.
    if (outline > 0) stampLines(outline, kInk);
    stampLines(0, style.colour);

    const SDL_Rect ink = inkOf(page);
    // The origin is at the left end, middle or right end of the text, as it is aligned, and
    // halfway down the page. Centred text 200 wide with margin 15, ink from column 5 and density 2
    // starts at (-100 - 15 + 5) / 2 = -55.
    const Rect rect{(-std::round(widest * leftShare) - margin + ink.x) / density,
                    (-(page.height / 2) + ink.y) / density, ink.w / density, ink.h / density};
    return {cut(page, ink), rect};
}

std::pair<double, std::vector<std::string>> Typesetter::fit(const Label& label) {
    const TextStyle& style = label.style;
    const std::string words = label.words.substr(0, kLongestText);
    for (double size = style.size;; size -= 0.5) {
        // The field's width inside the rims, carried over to the measuring size: 300 wide at size
        // 40 with a rim of 4.4 is 291.2 * 64 / 40, about 466.
        const double room = (style.width - 2 * outlineAt(size, style)) * kMeasuringSize / size;
        auto lines = wrap(words, style.lines > 1 ? room : HUGE_VAL);
        // Smaller type may use more lines than the style names, as long as the height holds: two
        // lines of 30 have room for three of 20.
        const bool fits = static_cast<double>(lines.size()) * size <= style.lines * style.size &&
                          std::ranges::all_of(lines, [&](const auto& line) { return widthOf(line) <= room; });
        // Ends the loop even for words that never fit; lines beyond the field's height are then
        // dropped.
        if (!fits && size > std::max(1.0, style.size * kSmallest)) continue;
        lines.resize(std::min(lines.size(), static_cast<std::size_t>(style.lines * style.size / size)));
        return {size, std::move(lines)};
    }
}

std::vector<std::string> Typesetter::wrap(const std::string& words, double widest) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{words};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream stream{paragraph};
        // The first word opens its line however wide it is, and an empty paragraph still takes up
        // a line.
        std::getline(stream, lines.emplace_back(), ' ');
        for (std::string word; std::getline(stream, word, ' ');) {
            const std::string longer = lines.back() + " " + word;
            if (widthOf(longer) <= widest) {
                lines.back() = longer;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

int Typesetter::widthOf(const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(sized(_measuring, kMeasuringSize, 0), line.c_str(), &width, nullptr);
    return width;
}

TTF_Font* Typesetter::face(int size, int outline) {
    return sized(outline > 0 ? _outlined : _plain, size, outline);
}

TTF_Font* Typesetter::sized(SizedFace& face, int size, int outline) {
    if (!face.face) {
        SDL_RWops* bytes = SDL_RWFromConstMem(_font->bytes.data(), static_cast<int>(_font->bytes.size()));
        // The face reads from the font's bytes in place, so _font has to outlive it. SDL_TRUE
        // leaves closing the stream to the face.
        face = {Face{made(TTF_OpenFontRW(bytes, SDL_TRUE, size), "open the font")}, size};
        TTF_SetFontHinting(face.face.get(), TTF_HINTING_NONE);
    }
    // Either change empties the face's store of glyphs.
    if (face.size != size) {
        if (TTF_SetFontSize(face.face.get(), size) != 0)
            throw std::runtime_error(std::string("cannot size the font: ") + TTF_GetError());
        face.size = size;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.face.get(), outline);
        face.outline = outline;
    }
    // The same face is handed out each time, so use it before asking for another size.
    return face.face.get();
}

}  // namespace zest
