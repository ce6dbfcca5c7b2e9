/*
 * Asks the server for the feed and fills the tiles when the reply comes. The remote and the
 * packaged path both end in `fillTiles` and differ in the icon loader they hand it: one downloads
 * from the entry's address, the other reads a numbered file from the package.
 */
#include "game/moregames/moregamesVornAs.h"

#include "engine/display/PngPicture.h"
#include "game/rules/Links.h"

namespace zest {
namespace {

constexpr std::array kTiles = {"mc_0", "mc_1", "mc_2", "mc_3", "mc_4", "mcBanner"};

}  // namespace

moregamesVornAs::moregamesVornAs(VarClass& vars) : Component(vars, "moregamesVornAs") {
    const std::string feed = vars.settings.makerServer + "/moreGamesAndroid/vorn/moreGames.xml";
    request({.url = feed, .timeLimit = 5s}, [this](const std::optional<std::string>& xml) {
        if (!xml) return showPackagedFeed();
        showRemoteFeed(*xml);
    });
    on((*this)["bt_close"], kPress, [this] { dispatch(kClose); });
}

void moregamesVornAs::showRemoteFeed(const std::string& xml) {
    fillTiles(xml, [](Clip& holder, int, const FeedEntry& entry) {
        if (!isWebAddress(entry.icon)) return;
        holder.request({.url = entry.icon}, [&holder](const std::optional<std::string>& png) {
            if (png) addPng(holder, *png);
        });
    });
}

void moregamesVornAs::showPackagedFeed() {
    const Library& library = runtime().library();
    const auto addIcon = [&library](Clip& holder, int number, const FeedEntry&) {
        addPng(holder, library.file("moreGames/icon" + std::to_string(number) + ".png")->bytes);
    };
    fillTiles(library.file("moreGames/moreGames.xml")->bytes, addIcon);
}

void moregamesVornAs::fillTiles(std::string_view xml, const IconLoader& loadIcon) {
    const std::vector<FeedEntry> entries = readFeed(xml);
    // The shorter list decides: four entries fill `mc_0` to `mc_3`, and a seventh entry is
    // ignored.
    for (std::size_t i = 0; i < std::min(entries.size(), kTiles.size()); ++i) {
        Clip& tile = (*this)[kTiles[i]];
        const FeedEntry& entry = entries[i];
        // Packaged icons count from 1, so `mc_0` takes `icon1.png`.
        loadIcon(tile["mc"], static_cast<int>(i) + 1, entry);
        if (Clip* name = tile.find("txtNume")) name->setText(entry.name);
        if (isWebOrStoreLink(entry.link)) {
            // The link is copied because `entries` is gone by the time of a click.
            on(tile, kClick, [this, link = entry.link] { runtime().platform().device.openLink(link); });
        }
    }
}

}  // namespace zest
