#pragma once

#include "game/moregames/Feed.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// The more-games module's root: six tiles that promote the maker's other games. They are filled from the
/// feed on the maker's server or, if that does not answer, from the one in the package.
class moregamesVornAs final : public Component {
public:
    static constexpr std::string_view kClose = "DA";  // "yes": asks its owner to take it away

    explicit moregamesVornAs(VarClass& vars);

private:
    using IconLoader = std::function<void(Clip& holder, int number, const FeedEntry& entry)>;

    void showRemoteFeed(const std::string& xml);
    void showPackagedFeed();
    void fillTiles(std::string_view xml, const IconLoader& loadIcon);
};

}  // namespace zest
