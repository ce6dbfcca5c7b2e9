#pragma once

#include <functional>
#include <vector>

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// Lets the player say where a flower or a statue is to stand: the stations fade, and every slot of that kind
/// blinks until one is tapped.
class SlotPicker final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void start(DecorationKind kind, std::function<void(Clip& slot, int index)> onPicked);
    /// Gives the map its usual look back, by the frames that the slots show now.
    void finish();

private:
    bool isTap(const Event& click) const;
    void bringASlotIntoView();
    void blink(Clip& slot, double alpha);
    void stopBlinking();
    void fadeStations(bool faded);

    std::vector<Clip*> _slots;  // none unless it has been started
    Ref<Clip> _hint;
    Point _pressedAt;
};

}  // namespace zest
