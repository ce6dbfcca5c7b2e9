/*
 * Draws a station's items into pictures by choosing their frames.
 */
#include "game/reusables/shop/ItemPictures.h"

namespace zest {

void showItem(Clip& picture, Station station, ItemCode item) {
    picture.showFrame(numberOf(station));
    picture["mc"].showFrame(item);
}

void showItems(Clip& holder, std::string_view stem, Station station, std::span<const ItemCode> items) {
    const std::vector<Clip*> pictures = holder.numbered(stem);
    // With 5 pictures and 3 items, pictures 3 and 4 are hidden; items beyond the last picture are
    // not shown.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->setVisible(i < items.size());
        if (i < items.size()) showItem(*pictures[i], station, items[i]);
    }
}

}  // namespace zest
