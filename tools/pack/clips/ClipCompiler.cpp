/*
 * Compiles the lines of a clip body into children with first and last frames, plus the settings
 * and cues of the clip. Blocks recurse: a line that opens one yields a span, which the lines under
 * it inherit, while a series hands out its frames one by one. The clip grows as frames are
 * mentioned, so open ends are cut to its length at the very end. Nested clips and pictures are
 * registered in the builder on the way.
 */
#include "pack/clips/ClipCompiler.h"

#include <algorithm>
#include <limits>

#include "pack/clips/Child.h"
#include "pack/clips/Keys.h"

namespace zest::pack {
namespace {

constexpr int kToTheEnd = std::numeric_limits<int>::max();

/// The frames that the lines of a block are on.
struct Span {
    int first = 1;
    int last = kToTheEnd;
    bool isSeries = false;  // each child takes `first` and moves it on
};

// `5` gives 5 to 5, `3..7` gives 3 to 7, and `4..` gives 4 to the end. `7..3` throws.
Span toSpan(const std::string& text) {
    const std::size_t dots = text.find("..");
    const int first = toFrame(text.substr(0, dots));
    if (dots == std::string::npos) return {first, first};
    const int last = text.ends_with("..") ? kToTheEnd : toFrame(text.substr(dots + 2));
    if (last < first) throw Mistake("the frames " + text + " run backwards");
    return {first, last};
}

bool isBare(const Placement& child) {
    return child.name.empty() && child.transform == Transform{} && child.alpha == 1 && child.visible &&
           child.takesInput && child.tracks.empty();
}

bool onlyHoldsChildren(const ClipData& clip) {
    const auto isMask = [](const Placement& child) { return std::holds_alternative<part::Mask>(child.part); };
    return clip.frames == 1 && !clip.box && !clip.button && clip.cues.empty() &&
           std::ranges::none_of(clip.children, isMask);
}

class Compiler {
public:
    explicit Compiler(PackBuilder& builder) : _builder(builder) {}

    ClipData run(const std::vector<Line>& body) {
        block(body, {});
        // This waits for the whole body, as a later line may lengthen the clip. The stable sort
        // then keeps cues on one frame in the order they were written.
        for (Placement& child : _clip.children) child.lastFrame = std::min(child.lastFrame, _clip.frames);
        std::ranges::stable_sort(_clip.cues, {}, &Cue::frame);
        return std::move(_clip);
    }

private:
    // `span` is a copy for this block, and `statement` advances it for a series. An inner block
    // thus does not move the outer one on.
    void block(const std::vector<Line>& lines, Span span) {
        for (const Line& line : lines) {
            std::optional<Span> inner;
            // If the line throws, `inner` stays empty and the lines under it are skipped. Those
            // are compiled outside this `attempt`, so that each is attempted with its own place.
            _builder.problems().attempt(line.where, [&] { inner = statement(line, span); });
            if (inner) block(line.body, *inner);
        }
    }

    /// Returns the frames of the block that the line opens, if it opens one.
    std::optional<Span> statement(const Line& line, Span& span) {
        Words words(line.text);
        const bool isNamed = !toAssignment(line.text).name.empty();
        if (const auto inner = isNamed ? std::nullopt : opening(words, span)) {
            words.finish();
            return inner;
        }
        if (!isNamed && (setting(words) || cue(words, span))) {
            words.finish();
            if (!line.body.empty()) throw Mistake("nothing can be indented under " + cited(line.keyword()));
        } else {
            // The frame is taken before the child is compiled, so a faulty child in a series still
            // uses up its frame and the later ones keep theirs.
            const Span frames = nextFrames(span);
            for (Placement& child : spliced(compileChild(line, _builder))) place(std::move(child), frames);
        }
        return std::nullopt;
    }

    std::optional<Span> opening(Words& words, const Span& outer) {
        if (words.take("series")) {
            return Span{words.take("from") ? toFrame(words.word("a frame")) : outer.first, kToTheEnd, true};
        }
        if (!words.take("frame")) return std::nullopt;
        const Span span = toSpan(words.word("a frame"));
        // An open range makes the clip reach just its first frame: `4..` asks for 4 frames, `4..9`
        // for 9.
        reach(span.last == kToTheEnd ? span.first : span.last);
        return span;
    }

    bool setting(Words& words) {
        if (words.take("frames")) {
            reach(toFrame(words.word("a count")));
        } else if (words.take("play"))
            _clip.plays = true;
        else if (words.take("button"))
            _clip.button = true;
        else if (words.take("box"))
            _clip.box = words.rect();
        else
            return false;
        return true;
    }

    // Cues fall on the first frame of the span and do not advance a series, but `blank` does:
    // under `series from 5`, a child, a `blank` and a child put the children on 5 and 7.
    bool cue(Words& words, Span& span) {
        if (words.take("label")) {
            _clip.cues.push_back({.frame = span.first, .label = unquoted(words.word("a name"))});
        } else if (words.take("dispatch"))
            _clip.cues.push_back({.frame = span.first, .event = unquoted(words.word("an event"))});
        else if (words.take("stop"))
            _clip.cues.push_back({.frame = span.first, .stops = true});
        else if (span.isSeries && words.take("blank"))
            nextFrames(span);
        else
            return false;
        return true;
    }

    Span nextFrames(Span& span) {
        if (!span.isSeries) return span;
        const int frame = span.first++;
        reach(frame);
        return {frame, frame};
    }

    /// The child itself, or its own children if it is a bare `use` of a clip that only holds them.
    std::vector<Placement> spliced(const Placement& child) const {
        const auto* nested = std::get_if<part::Nested>(&child.part);
        if (nested && isBare(child)) {
            const ClipData& used = _builder.clips()[nested->clip];
            // Groups have no name and stay nested. The children are copied, and `place` gives the
            // copies the frames of the `use`.
            if (!used.name.empty() && onlyHoldsChildren(used)) return used.children;
        }
        return {child};
    }

    void place(Placement child, const Span& span) {
        child.firstFrame = span.first;
        child.lastFrame = span.last;
        // Two spans overlap if the later of their starts lies in both. A child on 1 to 2 against
        // another on 3 to 6 passes the test at frame 3, but 2 >= 3 fails, so they do not clash.
        const auto clashes = [&child](const Placement& other) {
            return other.name == child.name && other.isOn(std::max(other.firstFrame, child.firstFrame)) &&
                   child.lastFrame >= other.firstFrame;
        };
        if (!child.name.empty() && std::ranges::any_of(_clip.children, clashes)) {
            throw Mistake("another child on the same frame is named " + cited(child.name));
        }
        // Keys are sorted by frame, so the last is the furthest, and the clip is made long enough
        // to reach it.
        for (const Track& track : child.tracks) reach(track.keys.back().frame);
        _clip.children.push_back(std::move(child));
    }

    void reach(int frame) { _clip.frames = std::max(_clip.frames, frame); }

    PackBuilder& _builder;
    ClipData _clip;
};

}  // namespace

ClipData compileClip(const std::vector<Line>& body, PackBuilder& builder) {
    return Compiler(builder).run(body);
}

}  // namespace zest::pack
