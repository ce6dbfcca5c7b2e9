/*
 * Measures what can be seen of a dish by drawing it with and without some of its clips and
 * comparing the pixels. A part's share is the number of pixels it changes as the dish stands,
 * divided by the number it changes once whatever is drawn later is hidden. Clips are hidden on the
 * live dish for this and shown again afterwards.
 */
#include "support/Sight.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zest {
namespace {

/// How many pixels of the dish the part changes by showing.
long pixelsOf(const Driver& player, const Clip& dish, Clip& part) {
    // The part must be showing on entry, as it is left showing. A pixel counts however little its
    // colour changes, so a part seen through something translucent still counts.
    const Bitmap with = player.look(dish);
    part.setVisible(false);
    const Bitmap without = player.look(dish);
    part.setVisible(true);
    long changed = 0;
    for (std::size_t i = 0; i < with.pixels.size(); ++i) changed += with.pixels[i] != without.pixels[i];
    return changed;
}

/// The shown clips of the dish that are drawn after the part.
std::vector<Clip*> drawnAfter(const Clip& dish, const Clip& part) {
    std::vector<Clip*> later;
    // Climbs from the part to the dish, so the part must lie inside it. If the dish holds A, B and
    // C, and A holds A1 and A2, then for A1 this collects A2, B and C.
    for (const Clip* inner = &part; inner != &dish; inner = inner->parent()) {
        const auto& siblings = inner->parent()->children();
        auto next = std::ranges::find(siblings, inner, &std::unique_ptr<Clip>::get);
        for (++next; next != siblings.end(); ++next) {
            // Leaving hidden clips out matters to seenShare(), which makes everything in this list
            // visible again.
            if ((*next)->visible()) later.push_back(next->get());
        }
    }
    return later;
}

bool shows(const Clip& clip) {
    return clip.visible() && clip.alpha() > 0;
}

}  // namespace

std::vector<Clip*> shownParts(const Clip& dish) {
    // The pizza's peel and the boxes that take presses are no part of what was served.
    constexpr std::string_view kNoParts[] = {"mcPaleta", "mcHit", "mcTop"};
    std::vector<Clip*> parts;
    for (const auto& child : dish.children()) {
        const bool isPart =
            child->name().starts_with("mc") && std::ranges::count(kNoParts, child->name()) == 0;
        if (!isPart || !shows(*child)) continue;
        const std::vector<Clip*> slots = child->numbered("mc_");
        // A child with slots is represented by those slots alone, so it adds nothing when none of
        // them shows.
        if (slots.empty()) parts.push_back(child.get());
        for (Clip* slot : slots) {
            if (shows(*slot)) parts.push_back(slot);
        }
    }
    return parts;
}

double seenShare(const Driver& player, const Clip& dish, Clip& part) {
    const long seen = pixelsOf(player, dish, part);
    const std::vector<Clip*> later = drawnAfter(dish, part);
    for (Clip* clip : later) clip->setVisible(false);
    const long own = pixelsOf(player, dish, part);
    for (Clip* clip : later) clip->setVisible(true);
    // A part that changes 200 pixels uncovered and 50 as served gives 0.25. One that draws nothing
    // gives 0, which avoids a division by zero.
    return own == 0 ? 0 : static_cast<double>(seen) / static_cast<double>(own);
}

void expectEachPartShows(const Driver& player, const Clip& dish, double leastShare) {
    for (Clip* part : shownParts(dish)) {
        EXPECT_GE(seenShare(player, dish, *part), leastShare)
            << part->path() << " on frame " << part->frame();
    }
}

double topOf(const Driver& player, const Clip& dish) {
    const Bitmap look = player.look(dish);
    const auto ink =
        std::ranges::find_if(look.pixels, [](std::uint32_t pixel) { return (pixel & 0xffffff) != 0; });
    // Whole division turns the index into a row: pixel 5000 in a picture 1024 wide is in row 4.
    // With no coloured pixel at all, the result is the picture's height.
    return static_cast<double>((ink - look.pixels.begin()) / look.width);
}

}  // namespace zest
