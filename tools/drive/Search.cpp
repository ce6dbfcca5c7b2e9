/*
 * Finds clips for the driver, first by a dotted path and then by where a press on them would land.
 * Both searches prefer what a player would meet: the topmost shown match, and a point near the
 * middle that nothing else covers.
 */
#include "drive/Search.h"

#include <cstdlib>

namespace zest {
namespace {

struct Query {
    std::string_view first;
    std::string_view rest;
    Clip* hidden = nullptr;  // the topmost match whose first clip is not shown

    /// The topmost match whose first clip is shown.
    Clip* in(Clip& clip) {
        for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
            if (Clip* found = in(**child)) return found;
        }
        if (clip.name() != first && clip.libraryName() != first) return nullptr;
        Clip* match = rest.empty() ? &clip : clip.find(rest);
        if (match && clip.shown()) return match;
        // Keeps the first hidden match and lets the search go on, since a shown one further down
        // still wins.
        if (!hidden) hidden = match;
        return nullptr;
    }
};

}  // namespace

Clip* search(Clip& stage, std::string_view path) {
    const std::size_t dot = path.find('.');
    // "popExit.btYes" splits into "popExit" and "btYes"; a path without a dot leaves the rest
    // empty.
    Query query{path.substr(0, dot), dot == std::string_view::npos ? "" : path.substr(dot + 1)};
    if (query.first.empty()) return nullptr;
    Clip* shown = query.in(stage);
    return shown ? shown : query.hidden;
}

std::optional<Point> reachablePoint(Clip& stage, const Clip& target) {
    constexpr int kRings = 5;
    if (!target.shown()) return std::nullopt;
    const Rect area = target.stageBounds().intersection(kStage);
    if (area.empty()) return std::nullopt;

    // An area 110 wide gives steps of 10, so the outermost ring lies 50 from the centre, inside
    // the edge at 55.
    const Point spacing{area.width / (2 * kRings + 1), area.height / (2 * kRings + 1)};
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Walks just the rim of the ring: whole top and bottom rows, and the two ends of those
            // between. Ring 0 takes the step of 1, so the step is never zero.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point = area.centre() + Point{column * spacing.x, row * spacing.y};
                const Clip* hit = stage.pick(point);
                if (hit && target.contains(*hit)) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zest
