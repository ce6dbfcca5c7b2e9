/*
 * Turns one line of a clip body, with the lines under it, into a placement. The words are consumed
 * from left to right: the kind, then what that kind demands, then options in any order until the
 * line ends. Keys under the line are read before its options, and a group's other lines are
 * compiled into a clip of their own, which the placement refers to by number. Pictures are baked
 * finer if the line or its keys enlarge them.
 */
#include "pack/clips/Child.h"

#include <algorithm>
#include <cmath>

#include "pack/clips/ClipCompiler.h"
#include "pack/clips/Keys.h"

namespace zest::pack {
namespace {

constexpr Colour kBrown = Colour::hex(0x4a2418);

// A backslash makes the next character plain, except that `\n` gives a line break. Both are
// consumed together, so `\\n` gives a backslash and an `n`. A lone backslash at the end is kept.
std::string unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        if (escaped) ++i;
        plain += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    return plain;
}

int positive(Words& words) {
    const int number = toWhole(words.word("a number"));
    if (number < 1) throw Mistake("expected a number of at least 1");
    return number;
}

Align toAlign(const std::string& word) {
    if (word == "left") return Align::Left;
    if (word == "right") return Align::Right;
    if (word == "centre" || word == "center") return Align::Centre;
    throw Mistake("unknown alignment " + cited(word));
}

// Returns false with no word consumed if the next one is no text option, so that the caller can
// try another reader. An option given twice takes its last value.
bool takeTextOption(Words& words, TextStyle& style) {
    if (words.take("size")) {
        style.size = positive(words);
    } else if (words.take("width"))
        style.width = positive(words);
    else if (words.take("lines"))
        style.lines = positive(words);
    else if (words.take("align"))
        style.align = toAlign(words.word("left or right"));
    else if (words.take("color"))
        style.colour = words.colour();
    else if (words.take("plain"))
        style.outlined = false;
    else if (words.take("brown")) {
        style.colour = kBrown;
        style.outlined = false;
    } else
        return false;
    return true;
}

bool takeProperty(Words& words, Placement& child) {
    if (words.take("at")) {
        child.transform.position = words.point();
    } else if (words.take("scale"))
        child.transform.scale = words.scale();
    else if (words.take("rotate"))
        child.transform.rotation = words.number();
    else if (words.take("alpha"))
        child.alpha = words.number();
    else if (words.take("hidden"))
        child.visible = false;
    else if (words.take("noinput"))
        child.takesInput = false;
    else if (words.take("show"))
        child.startFrame = toFrame(words.word("a frame"));
    else
        return false;
    return true;
}

/// The most that the child is ever enlarged by its own line and keys.
double enlargement(const Placement& child) {
    // Starting at 1 keeps a shrunken picture at full density, and the absolute value counts a
    // mirrored one by its size: a scale of -2 with a key of 3 gives 3, a scale of 0.5 gives 1.
    double most = std::max({1.0, std::abs(child.transform.scale.x), std::abs(child.transform.scale.y)});
    for (const Track& track : child.tracks) {
        if (track.property != Property::ScaleX && track.property != Property::ScaleY) continue;
        for (const Key& key : track.keys) most = std::max(most, std::abs(key.value));
    }
    return most;
}

class ChildCompiler {
public:
    ChildCompiler(const Assignment& line, PackBuilder& builder)
        : _words(line.value), _builder(builder), _child{.name = line.name} {}

    Placement run(const std::vector<Line>& body) {
        const std::string kind = _words.word("a kind of child");
        // The keys come first because `picture` needs their scales to choose the density.
        const std::vector<Line> others = takeKeys(body);
        _child.part = kind == "group" ? group(others) : leaf(kind);
        if (kind != "group" && !others.empty()) {
            _builder.problems().add(others.front().where, "only keys can be indented under " + cited(kind));
        }
        // Moves the placement out, so a compiler object serves for one line.
        return std::move(_child);
    }

private:
    /// Returns the lines that are not keys.
    std::vector<Line> takeKeys(const std::vector<Line>& body) {
        std::vector<Line> others;
        for (const Line& line : body) {
            // `key = pic ...` is a child named `key`, not a key.
            if (line.keyword() == "key" && !line.rest().starts_with('=')) {
                _builder.problems().attempt(line.where, [&] { addKey(Words(line.rest()), _child.tracks); });
            } else {
                others.push_back(line);
            }
        }
        return others;
    }

    Part group(const std::vector<Line>& body) {
        // The inner clip is numbered before the one that holds it. It stays without a name, which
        // keeps it from being spliced into its parent.
        return withProperties(part::Nested{_builder.add(compileClip(body, _builder))});
    }

    Part leaf(const std::string& kind) {
        if (kind == "use") return withProperties(part::Nested{_builder.use(_words.word("a clip"))});
        if (kind == "pic") return part::Picture{picture(fromSheet())};
        if (kind == "svg") return part::Picture{picture(_builder.gallery().inlined(quotedText()))};
        if (kind == "text") return text();
        if (kind == "rect") return fill();
        if (kind == "tile") return tiles();
        if (kind == "area") return withProperties(part::Area{_words.rect()});
        if (kind == "mask") return withProperties(part::Mask{_words.rect()});
        if (kind == "scroll") return withProperties(part::Scroll{_words.rect()});
        if (kind == "key") throw Mistake("a key belongs under the child that it moves");
        throw Mistake("unknown word " + cited(kind));
    }

    Part text() {
        part::Text field{quotedText(), {}};
        readOptions([&] { return takeTextOption(_words, field.style); });
        return field;
    }

    Part fill() {
        part::Fill flat{_words.rect(), {}};
        readOptions([&] {
            if (!_words.take("color")) return false;
            flat.colour = _words.colour();
            return true;
        });
        return flat;
    }

    Part tiles() {
        Recipe recipe = fromSheet();
        // The rectangle must be read before `picture`, which consumes the line to its end.
        const Rect rect = _words.rect();
        return part::Tiles{picture(std::move(recipe)), rect};
    }

    int picture(Recipe recipe) {
        readOptions([&] { return takePictureOption(_words, recipe); });
        // Only now is the line's own `scale` known, as it may stand among the options. With `res
        // 2`, a scale of 2 and a key of 3, the density grows by 2 * 3 = 6 times.
        recipe.density = recipe.density * enlargement(_child);
        return _builder.add(std::move(recipe));
    }

    Recipe fromSheet() { return _builder.gallery().picture(_words.word("SHEET/ID")); }
    std::string quotedText() { return unescaped(unquoted(_words.word("text in quotes"))); }

    // For parts without options of their own: nothing beyond the common properties is accepted.
    Part withProperties(Part part) {
        readOptions([] { return false; });
        return part;
    }

    /// Reads the rest of the line: the properties of any child, and what `takeOwn` knows.
    void readOptions(auto takeOwn) {
        while (takeProperty(_words, _child) || takeOwn()) continue;
        // Reached when neither reader knows the next word; anything left over is then a mistake.
        _words.finish();
    }

    Words _words;
    PackBuilder& _builder;
    Placement _child;
};

}  // namespace

Placement compileChild(const Line& line, PackBuilder& builder) {
    return ChildCompiler(toAssignment(line.text), builder).run(line.body);
}

bool takePictureOption(Words& words, Recipe& recipe) {
    if (words.take("color")) {
        recipe.colour = words.colour();
    } else if (words.take("res")) {
        const double finer = words.number();
        if (finer <= 0) throw Mistake("'res' must be above 0");
        // Factors multiply, so `res 2 res 1.5` gives 3 times the density.
        recipe.density = recipe.density * finer;
    } else {
        return false;
    }
    return true;
}

}  // namespace zest::pack
