/*
 * Gathers the top-level lines of the clip files below a folder into clips, constants and
 * attachments by module. The constructor works in a fixed order: it enters plain lines and sets
 * `for` loops aside, then settles the constants, and then unrolls the loops, which may read them.
 * Lines from a loop go through the same `enter` as the rest. Lookups afterwards change nothing.
 */
#include "pack/clips/Catalogue.h"

#include <algorithm>

#include "pack/Files.h"
#include "pack/script/Unroll.h"

namespace zest::pack {
namespace {

std::vector<std::filesystem::path> clipFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".clip") files.push_back(entry.path());
    }
    // The directory iterator promises no order. Sorting makes the first of two clashing
    // definitions the same on every run.
    std::ranges::sort(files);
    return files;
}

[[noreturn]] void definedTwice(const std::string& name, const Line& first) {
    throw Mistake(cited(name) + " is already defined at " + first.where.text());
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& root, Problems& problems) {
    std::vector<std::pair<Line, std::string>> loops;  // with their folders; they may read any constant
    for (const auto& file : clipFiles(root)) {
        // The first part of the relative path: `lobby/doors/a.clip` gives `lobby`. A file right
        // under the root gives its own name and so is reported too, yet its lines are read all the
        // same.
        const std::string folder = *file.lexically_relative(root).begin();
        if (folder != kShared && std::ranges::count(kModules, folder) == 0) {
            problems.add({file}, "it is not in the folder of a module");
        }
        for (const Line& line : readLines(readAsset(file), file, problems)) {
            if (line.keyword() == "for") {
                loops.emplace_back(line, folder);
            } else {
                problems.attempt(line.where, [&] { enter(line, folder); });
            }
        }
    }
    settleConstants(problems);
    for (const auto& [loop, folder] : loops) {
        for (const Line& line : unrolled({loop}, _constants, problems)) {
            problems.attempt(line.where, [&] { enter(line, folder); });
        }
    }
}

const Definition& Catalogue::clip(const std::string& name) const {
    const auto found = _clips.find(name);
    if (found == _clips.end()) throw Mistake("there is no clip " + cited(name));
    return found->second;
}

std::vector<Line> Catalogue::attachments(const std::string& module) const {
    const auto found = _attachments.find(module);
    return found == _attachments.end() ? std::vector<Line>{} : found->second;
}

void Catalogue::enter(Line line, const std::string& folder) {
    const std::string keyword(line.keyword());
    if (keyword == "clip") return enterClip(std::move(line), folder);
    if (keyword == "let") {
        const auto [entry, isNew] = _lets.try_emplace(std::string(leadingName(line.rest())), line);
        if (!isNew) definedTwice(entry->first, entry->second);
    } else if (keyword == "sound" || keyword == "file" || keyword == "png") {
        if (folder == kShared) throw Mistake(cited(keyword) + " belongs in the folder of a module");
        _attachments[folder].push_back(std::move(line));
    } else {
        throw Mistake("unknown word " + cited(keyword));
    }
}

void Catalogue::enterClip(Line line, const std::string& folder) {
    const Call head = toCall(line.rest());
    // The Definition takes `line` over before the lookup, even if the name exists, so the error is
    // built from `head` and the stored entry.
    const auto [entry, isNew] =
        _clips.try_emplace(head.name, Definition{folder, head.arguments, std::move(line)});
    if (!isNew) definedTwice(head.name, entry->second.line);
}

// A constant may read one from any file, so they are tried in rounds until a round settles no more.
void Catalogue::settleConstants(Problems& problems) {
    // If `a` reads `b`, the first round fails on `a` and settles `b`, and the second settles `a`.
    // Settled entries leave the map, so what remains is run once more below to report its mistake.
    const auto settles = [this](const auto& entry) {
        try {
            define(entry.second, _constants);
            return true;
        } catch (const Mistake&) {
            return false;
        }
    };
    while (std::erase_if(_lets, settles) > 0) continue;
    for (const auto& [name, let] : _lets) problems.attempt(let.where, [&] { define(let, _constants); });
}

}  // namespace zest::pack
