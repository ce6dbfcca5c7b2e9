#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/script/Lines.h"
#include "pack/script/Scope.h"
#include "pack/script/Text.h"

namespace zest::pack {

inline constexpr std::array kModules{"launcher", "title", "moregames", "lobby", "levels"};
/// The folder of the clips that belong to no module.
inline constexpr auto kShared = "shared";

/// A `clip` block.
struct Definition {
    std::string folder;
    std::vector<std::string> parameters;  // each `name` or `name=default`
    Line line;
};

/// The top level of all clip files.
class Catalogue {
public:
    Catalogue(const std::filesystem::path& root, Problems& problems);

    const Scope& constants() const { return _constants; }
    /// Throws a `Mistake` if there is no such clip.
    const Definition& clip(const std::string& name) const;
    const std::map<std::string, Definition>& clips() const { return _clips; }
    /// A module's `sound`, `file` and `png` lines.
    std::vector<Line> attachments(const std::string& module) const;

private:
    void enter(Line line, const std::string& folder);
    void enterClip(Line line, const std::string& folder);
    void settleConstants(Problems& problems);

    std::map<std::string, Definition> _clips;
    std::map<std::string, Line> _lets;
    std::map<std::string, std::vector<Line>> _attachments;
    Scope _constants;
};

}  // namespace zest::pack
