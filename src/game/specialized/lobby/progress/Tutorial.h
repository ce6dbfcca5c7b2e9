#pragma once

#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

/// Leads a new player through serving fast food, unlocking the coffee station, serving coffee and placing a
/// flower. While it runs, the lobby answers only the control that its arrow points at. The others report what
/// has happened whether or not it runs; once it is over it ignores them.
class Tutorial final : public LobbyPart {
public:
    explicit Tutorial(RestaurantGame& lobby);

    bool isRunning() const { return saved().inFirstRun(); }
    bool allows(Control control) const { return !isRunning() || _pointingAt == control; }
    /// The station that the current step is about.
    Station station() const;
    bool awaitsCustomerAt(Station station) const;

    /// At the start of a run: a tutorial that was left after its first customer is not taken up again.
    void resumeOrAbandon();
    /// Sets up the saved step.
    void loadTutorial();
    void advance();
    void finish();

    void customerArrived();
    /// The control that the arrow points at has been used.
    void followed();
    void pointAtShopButton();
    void pointAtSlot();
    void pointAtConfirm();
    void purchaseConfirmed();

private:
    enum class Step { ServeFastFood, UnlockCoffee, ServeCoffee, PlaceFlower, Done };
    enum class Heading { Down, Up };
    enum class Drop { Short = 1, Long };  // the arrow's frames

    Step step() const { return static_cast<Step>(saved().pasTutorial.get()); }
    void pointAtStation();
    void pointAtStrip();
    void pointOnMap(Point place, Drop drop);
    void pointOnStage(Point place, Heading heading);
    void hideArrows();
    void openRestaurant();

    Clip& _arrow;
    Ref<Clip> _mapArrow;
    std::optional<Control> _pointingAt;
    bool _awaitingCustomer = false;
};

}  // namespace zest
