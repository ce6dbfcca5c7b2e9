#pragma once

#include "game/reusables/Buttons.h"
#include "game/rules/Shop.h"
#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/SlotPicker.h"

namespace zest {

/// Shows the choice that the shop has handed over where it will stand, and asks whether to buy it: on the
/// confirm plate or, for an item that costs a video, in a popup. It changes nothing in the saved game.
class ChoicePreview : public LobbyPart {
public:
    struct Answers {
        Action confirm;
        Action reject;
    };

    explicit ChoicePreview(RestaurantGame& lobby);

    void show(const ShopPage& page, Answers answers);
    void offerVideo(Station station, Answers answers);
    /// The slot that the player has picked for a flower or a statue.
    std::optional<int> slot() const { return _tmpEl; }

    /// Each of these ends the preview; with none under way they do nothing.
    void keep();
    void undo();

private:
    void placeDecoration(DecorationKind kind);
    void previewStation(Station station);
    void preview(Clip& clip, int frame);
    void askOnPlate(ShopCategory category);

    Clip& _plate;
    Answers _answers;
    Buttons _buttons{this, kClick};
    SlotPicker _slotPicker;
    Ref<Clip> _previewed;
    Ref<Clip> _mcPopUp;
    std::optional<int> _tmpEl;
};

}  // namespace zest
