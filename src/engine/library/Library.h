#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/library/Pack.h"

namespace zest {

/// A clip's data, with the pack that its numbers point into.
struct Symbol {
    std::shared_ptr<const Pack> pack;
    const ClipData* data = nullptr;
};

/// Finds things by name in the modules that are loaded. It keeps none of them: a module is unloaded when
/// the last clip made from it goes. Asking for what is not there throws.
class Library {
public:
    void add(const std::shared_ptr<const Pack>& pack);

    Symbol symbol(std::string_view name) const;
    std::shared_ptr<const Sound> sound(std::string_view name) const;
    std::shared_ptr<const PackedFile> file(std::string_view name) const;

private:
    std::vector<std::weak_ptr<const Pack>> _packs;
};

}  // namespace zest
