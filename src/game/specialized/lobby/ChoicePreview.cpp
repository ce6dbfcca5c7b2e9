/*
 * Puts a shop choice on the map as a temporary frame change and collects a yes or no. show stores
 * the answers and sends a floor, station or decoration on to preview, which remembers the clip and
 * its former frame; askOnPlate then arms the plate with the stored answers. Whoever handles an
 * answer has to end with keep or undo, since those hide the plate.
 */
#include "game/specialized/lobby/ChoicePreview.h"

#include "game/reusables/ItemPictures.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

enum class Plate { Decoration = 1, Other };

constexpr Point kAboveThePlate{512, 200};

}  // namespace

ChoicePreview::ChoicePreview(RestaurantGame& lobby)
    : LobbyPart(lobby), _plate(lobby["mcPlaca"]), _slotPicker(lobby) {}

void ChoicePreview::show(const ShopPage& page, Answers answers) {
    _answers = std::move(answers);
    if (page == kFloorsPage) {
        preview(lobby().scene().floor(), vars()._tmpOb + 1);
    } else if (page.category == ShopCategory::Decorations) {
        // Returns without asking: the plate comes up in the picker's callback, once a slot is
        // picked.
        return placeDecoration(page.kind());
    } else if (page.category == ShopCategory::Stations) {
        previewStation(page.station());
    }
    askOnPlate(page.category);
}

void ChoicePreview::offerVideo(Station station, Answers answers) {
    _mcPopUp = fadeIn(lobby().add("popVideo"));
    showItem((*_mcPopUp)["mc"], station, vars()._tmpOb + 1);
    _buttons.arm((*_mcPopUp)["btYes"], std::move(answers.confirm));
    _buttons.arm((*_mcPopUp)["btCancel"], std::move(answers.reject));
}

void ChoicePreview::keep() {
    _buttons.disarm();
    _plate.setVisible(false);
    if (_mcPopUp) _mcPopUp->remove();
    _slotPicker.finish();
    _previewed = {};
    _tmpEl.reset();
}

void ChoicePreview::undo() {
    // The old frame goes back first, because keep forgets which clip was previewed.
    if (_previewed) _previewed->showFrame(vars()._frameAnt);
    keep();
}

void ChoicePreview::placeDecoration(DecorationKind kind) {
    _slotPicker.start(kind, [this](Clip& slot, int index) {
        _tmpEl = index;
        playEffect(*this, "pune_elem");
        preview(slot, SavedGame::slotFrame(vars()._tmpOb));
        if (slot.stageBounds().overlaps(_plate.stageBounds())) lobby().mapDrag().glide(slot, kAboveThePlate);
        askOnPlate(ShopCategory::Decorations);
    });
    lobby().tutorial().pointAtSlot();
}

void ChoicePreview::previewStation(Station station) {
    // The stall is fetched after the switch, since showing a map rebuilds the scene. With _tmpOb 0
    // the level is 1 and the stall shows frame 2.
    if (!lobby().scene().shows(station)) lobby().showMap(mapOf(station));
    Clip& stall = lobby().scene().station(station);
    const int level = vars()._tmpOb + 1;
    preview(stall, level + 1);
    lobby().mapDrag().glide(stall, kAboveThePlate);
}

void ChoicePreview::preview(Clip& clip, int frame) {
    _previewed = clip;
    // Read before showFrame, or undo would restore the previewed frame.
    vars()._frameAnt = clip.frame();
    clip.showFrame(frame);
}

void ChoicePreview::askOnPlate(ShopCategory category) {
    _plate.showFrame(category == ShopCategory::Decorations ? Plate::Decoration : Plate::Other);
    _plate.setVisible(true);
    _plate.raise();
    _buttons.arm(_plate["but_v"], _answers.confirm);
    // While the tutorial runs, the reject button is not offered.
    _buttons.offer(_plate["but_x"], !lobby().tutorial().isRunning(), _answers.reject);
    lobby().tutorial().pointAtConfirm();
}

}  // namespace zest
