/*
 * Draws a choice into the live map before it is bought and wires the buttons that answer it.
 * preview stores the clip's old frame in vars()._frameAnt and switches to the new one, then
 * askOnPlate holds the input and arms the answers. keep and resetValoriShop end this alike, and
 * differ only in which of the two frames stays.
 */
#include "game/specialized/lobby/shop/ChoicePreview.h"

#include "game/reusables/shop/ItemPictures.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

enum class Plate { Decoration = 1, Other };

constexpr Point kAboveThePlate{512, 200};
constexpr Duration kStationPreviewDelay = 100ms;

}  // namespace

ChoicePreview::ChoicePreview(RestaurantGame& lobby)
    : LobbyPart(lobby), _plate(lobby["mcPlaca"]), _slotPicker(lobby) {}

void ChoicePreview::show(const ShopPage& page, Answers answers) {
    // Kept in a member because a decoration's plate comes up only once a slot is picked, after
    // this call has returned.
    _answers = std::move(answers);
    if (page.sellsOrnaments()) return placeDecoration(page);
    if (page == kFloorsPage) preview(lobby().scene().floor(), chosenNumber());
    if (page.category == ShopCategory::Stations) previewStation(page.station());
    askOnPlate(page);
}

void ChoicePreview::offerVideo(Station station, Answers answers) {
    _mcPopUp = fadeIn(lobby().add("popVideo"));
    showItem((*_mcPopUp)["mc"], station, chosenNumber());
    (*_mcPopUp)["mc.mc.mc"].showFrame(Tag::Video);
    _buttons.arm((*_mcPopUp)["btYes"], std::move(answers.confirm));
    _buttons.arm((*_mcPopUp)["btCancel"], std::move(answers.reject));
}

void ChoicePreview::keep() {
    // An answer may come within the 100 ms delay. The waiting job would then run after _previewed
    // has been emptied below.
    _change.cancel();
    if (_previewed) _previewed->showFrame(_newFrame);
    _hold.release();
    _buttons.disarm();
    _plate.setVisible(false);
    if (_mcPopUp) _mcPopUp->remove();
    _slotPicker.finish();
    _previewed = {};
    _tmpEl.reset();
}

void ChoicePreview::resetValoriShop() {
    // keep writes _newFrame to the clip, so a stall that went from frame 2 to 3 is set back to 2
    // here.
    _newFrame = vars()._frameAnt;
    keep();
}

void ChoicePreview::placeDecoration(const ShopPage& page) {
    _slotPicker.start(page.kind(), [this, page](Clip& slot, int index) {
        _tmpEl = index;
        playEffect(*this, sound::kPlace);
        preview(slot, SavedGame::slotFrame(vars()._tmpOb));
        if (slot.stageBounds().overlaps(_plate.stageBounds())) lobby().mapDrag().glide(slot, kAboveThePlate);
        askOnPlate(page);
    });
    lobby().tutorial().pointAtSlot();
}

void ChoicePreview::previewStation(Station station) {
    // Has to come before the lookup: both maps use the same place names, so station would return
    // the stall at that position on the wrong map.
    if (!lobby().scene().shows(station)) lobby().showMap(mapOf(station));
    Clip& stall = lobby().scene().station(station);
    const int level = chosenNumber();
    // An entry of 1 means level 2, which is frame 3.
    preview(stall, level + 1, lobby().tutorial().isRunning() ? 0s : kStationPreviewDelay);
    lobby().mapDrag().glide(stall, kAboveThePlate);
}

void ChoicePreview::preview(Clip& clip, int frame, Duration delay) {
    _previewed = clip;
    _newFrame = frame;
    // Read before the clip changes, or the old frame would be lost.
    vars()._frameAnt = clip.frame();
    if (delay == 0s) return clip.showFrame(frame);
    _change = after(delay, [this] { _previewed->showFrame(_newFrame); });
}

void ChoicePreview::askOnPlate(const ShopPage& page) {
    _hold = lobby().input().hold();
    _plate.showFrame(page.category == ShopCategory::Decorations ? Plate::Decoration : Plate::Other);
    _plate["txtPret"].setText(vars()._pretOb);
    // Not every look of the plate has to contain a showcase, hence the test for null.
    if (Clip* showcase = _plate.find("mcItem")) {
        const bool isItem = page.category == ShopCategory::Items;
        showcase->setVisible(isItem);
        if (isItem) showItem((*showcase)["mc"], page.station(), chosenNumber());
    }
    _plate.setVisible(true);
    _plate.raise();
    _buttons.arm(_plate["but_v"], _answers.confirm);
    // During the tutorial the player can only confirm.
    _buttons.offer(_plate["but_x"], !lobby().tutorial().isRunning(), _answers.reject);
    lobby().tutorial().pointAtConfirm();
}

}  // namespace zest
