/*
 * Reads `key` lines into tracks, of which a child gets one for each property that moves. A line is
 * first read to its end into a map of values, so a mistake in it leaves the tracks as they were;
 * then its values are inserted with one frame and one ease.
 */
#include "pack/clips/Keys.h"

#include <algorithm>
#include <map>

#include "pack/Problems.h"
#include "pack/script/Text.h"

namespace zest::pack {
namespace {

Ease toEase(const std::string& word) {
    static const std::map<std::string, Ease> kEases{
        {"linear", Ease::Linear}, {"in", Ease::In},         {"out", Ease::Out},  {"inout", Ease::InOut},
        {"back", Ease::Back},     {"bounce", Ease::Bounce}, {"step", Ease::Step}};
    if (!kEases.contains(word)) throw Mistake("unknown ease " + cited(word));
    return kEases.at(word);
}

void insert(std::vector<Track>& tracks, Property property, const Key& key) {
    auto track = std::ranges::find(tracks, property, &Track::property);
    // `insert` may move the vector's content, so the iterator it returns replaces the old one.
    if (track == tracks.end()) track = tracks.insert(track, {property, {}});
    std::erase_if(track->keys, [&key](const Key& other) { return other.frame == key.frame; });
    // Keeps the keys ascending: with keys on 1 and 10, one for 5 goes between them.
    track->keys.insert(std::ranges::upper_bound(track->keys, key.frame, {}, &Key::frame), key);
}

}  // namespace

int toFrame(std::string_view text) {
    const int frame = toWhole(text);
    if (frame < 1) throw Mistake("frames count from 1");
    return frame;
}

void addKey(Words words, std::vector<Track>& tracks) {
    const int frame = toFrame(words.word("a frame"));
    Ease ease = Ease::Linear;
    std::map<Property, double> values;
    const auto setBoth = [&values](Property x, Property y, Point value) {
        values[x] = value.x;
        values[y] = value.y;
    };
    // Where two words set the same value the later wins: `x` after `at` replaces just the
    // horizontal one. An `ease` anywhere on the line holds for all its values.
    while (!words.done()) {
        if (words.take("at")) {
            setBoth(Property::X, Property::Y, words.point());
        } else if (words.take("scale"))
            setBoth(Property::ScaleX, Property::ScaleY, words.scale());
        else if (words.take("x"))
            values[Property::X] = words.number();
        else if (words.take("y"))
            values[Property::Y] = words.number();
        else if (words.take("rotate"))
            values[Property::Rotation] = words.number();
        else if (words.take("alpha"))
            values[Property::Alpha] = words.number();
        else if (words.take("ease"))
            ease = toEase(words.word("an ease"));
        else
            words.finish();
    }
    if (values.empty()) throw Mistake("the key moves nothing");
    for (const auto& [property, value] : values) insert(tracks, property, {frame, value, ease});
}

}  // namespace zest::pack
