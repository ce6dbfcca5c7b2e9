#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

/// A double tap on a flower or a statue shows its delete button, which asks once more and then empties the
/// slot. Nothing is refunded.
class DecorationRemoval final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void wireMap();
    /// Takes the delete button and the question away, if they are up.
    void dismiss();

private:
    void clickDeleteElem(Clip& slot, const Event& press);  // shows the button on a second press
    void deleteElem(DecorationKind kind, int index);       // asks
    void yesDelete(DecorationKind kind, int index);

    Ref<Clip> _marked;  // the slot that shows its button
    int _markedDepth = 0;
    std::optional<Duration> _timpD;  // time of the latest press on the map
    InputHold _hold;
    Buttons _answers{this, kClick};
};

}  // namespace zest
