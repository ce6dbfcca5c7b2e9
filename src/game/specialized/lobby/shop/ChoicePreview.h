#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/rules/Shop.h"
#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"
#include "game/specialized/lobby/shop/SlotPicker.h"

namespace zest {

/// Shows the choice that the shop has handed over where it will stand, and asks whether to buy it: on the
/// confirm plate or, for an item that costs a video, in a popup. It changes nothing in the saved game.
class ChoicePreview final : public LobbyPart {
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

    /// Ends the preview, if there is one, and leaves the map as it looks now.
    void keep();
    /// Ends it, and puts back what was there before.
    void resetValoriShop();

private:
    /// The entry chosen, counted from 1: an item's code, a station's level or a floor's frame.
    int chosenNumber() const { return vars()._tmpOb + 1; }
    void placeDecoration(const ShopPage& page);
    void previewStation(Station station);
    void preview(Clip& clip, int frame, Duration delay = 0s);
    void askOnPlate(const ShopPage& page);

    Clip& _plate;
    Answers _answers;
    Buttons _buttons{this, kClick};
    SlotPicker _slotPicker;
    InputHold _hold;  // keeps the map still under the plate
    Ref<Clip> _previewed;
    int _newFrame = 0;
    Job _change;
    Ref<Clip> _mcPopUp;         // the offer of a video
    std::optional<int> _tmpEl;  // the slot picked
};

}  // namespace zest
