/*
 * Looks names up in the loaded packs, newest first, and returns results that keep their pack
 * alive, while the library itself holds only weak references.
 */
#include "engine/library/Library.h"

#include <stdexcept>
#include <type_traits>

namespace zest {
namespace {

template <class T>
std::pair<std::shared_ptr<const Pack>, const T*> find(const std::vector<std::weak_ptr<const Pack>>& packs,
                                                      std::vector<T> Pack::*list, std::string_view kind,
                                                      std::string_view name) {
    for (const auto& loaded : packs) {
        const auto pack = loaded.lock();
        if (!pack) continue;
        for (const T& entry : *pack.*list) {
            if constexpr (std::is_same_v<T, ClipData>) {
                // Passing over these lets the search go on to an exported clip of the same name.
                if (!entry.exported) continue;
            }
            if (entry.name == name) return {pack, &entry};
        }
    }
    throw std::logic_error("no loaded module has the " + std::string(kind) + " " + std::string(name));
}

}  // namespace

void Library::add(const std::shared_ptr<const Pack>& pack) {
    std::erase_if(_packs, [](const auto& loaded) { return loaded.expired(); });
    // Goes in front, so where two packs share a name the later one wins.
    _packs.insert(_packs.begin(), pack);
}

Symbol Library::symbol(std::string_view name) const {
    const auto [pack, data] = find(_packs, &Pack::clips, "clip", name);
    return {pack, data};
}

std::shared_ptr<const Sound> Library::sound(std::string_view name) const {
    const auto [pack, sound] = find(_packs, &Pack::sounds, "sound", name);
    // The pointer aims at the sound but shares ownership of the pack, so holding the sound keeps
    // the whole pack loaded.
    return {pack, sound};
}

std::shared_ptr<const PackedFile> Library::file(std::string_view name) const {
    const auto [pack, file] = find(_packs, &Pack::files, "file", name);
    return {pack, file};
}

}  // namespace zest
