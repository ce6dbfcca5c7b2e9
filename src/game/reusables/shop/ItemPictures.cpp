#include "game/reusables/shop/ItemPictures.h"

namespace zest {

void showItem(Clip& picture, Station station, ItemCode item) {
    picture.showFrame(numberOf(station));
    picture["mc"].showFrame(item);
}

void showItems(Clip& holder, std::string_view stem, Station station, std::span<const ItemCode> items) {
    for (std::size_t i = 0; Clip* picture = holder.find(std::string{stem} + std::to_string(i)); ++i) {
        picture->setVisible(i < items.size());
        if (i < items.size()) showItem(*picture, station, items[i]);
    }
}

}  // namespace zest
