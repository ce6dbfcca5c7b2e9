#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/library/ClipData.h"
#include "pack/art/Gallery.h"
#include "pack/clips/Catalogue.h"

namespace zest::pack {

/// Gathers and numbers the clips and pictures of one pack, each once.
class PackBuilder {
public:
    PackBuilder(const Catalogue& catalogue, Gallery& gallery, Problems& problems)
        : _catalogue(catalogue), _gallery(gallery), _problems(problems) {}

    /// The number of the clip that `NAME` or `NAME(arguments)` stands for.
    int use(const std::string& call);
    int add(ClipData clip);
    int add(Recipe picture);
    /// Lets code create a clip by this name.
    void exportAs(int clip, const std::string& name);

    Gallery& gallery() { return _gallery; }
    Problems& problems() { return _problems; }
    const std::vector<ClipData>& clips() const { return _clips; }
    const std::vector<Recipe>& pictures() const { return _pictures; }

private:
    const Catalogue& _catalogue;
    Gallery& _gallery;
    Problems& _problems;
    std::vector<ClipData> _clips;
    std::vector<Recipe> _pictures;
    std::map<std::vector<std::string>, int> _instances;  // by name and arguments
    std::map<std::uint64_t, int> _pictureNumbers;
    std::multiset<std::string> _compiling;
};

}  // namespace zest::pack
