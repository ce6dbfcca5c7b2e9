#include "game/specialized/lobby/progress/Tutorial.h"

#include "game/reusables/ui/Sounds.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

// Where the map is scrolled to.
constexpr Point kFastFoodView{620, 620};
constexpr Point kCoffeeView{400, 620};

// Where the map's arrow hangs from, in the map's units.
constexpr Point kAtFastFood{-450, -950};
constexpr Point kAtCoffee{590, -760};
constexpr Point kAtFlowerSlot{-830, -475};

// Where the lobby's arrow hangs from, on the stage.
constexpr Point kAtStrip{700, 142};  // up into the strip, between the stalls' signs
constexpr Point kAtShopButton{40, 400};
constexpr Point kAtConfirm{460, 395};

constexpr int kOpeningCustomers = 2;

/// The tutorial lets the player do nothing but its steps, so a save in which one of them is impossible must
/// not be led into it.
bool canBePlayedThrough(const SavedGame& saved) {
    const int cost = kStationLevelPrices.front() + saved.decorationPrice(DecorationKind::Flowers, 0).coins;
    const std::vector<Task> tasks = saved.tasks();
    return saved.stationLevel(Station::Coffee) == 0 && saved.punctaj.get() >= cost && !tasks.empty() &&
           tasks.front() == firstTasks().front();
}

}  // namespace

Tutorial::Tutorial(RestaurantGame& lobby) : LobbyPart(lobby), _arrow(lobby["mcSag"]) {}

Station Tutorial::station() const {
    return step() == Step::ServeFastFood ? Station::Food : Station::Coffee;
}

bool Tutorial::awaitsCustomerAt(Station station) const {
    return _awaitingCustomer && station == this->station();
}

void Tutorial::resumeOrAbandon() {
    if (!isRunning()) return;
    if (step() != Step::ServeFastFood || !canBePlayedThrough(saved())) return saved()._firstBol.set(false);
    // The station's own guidance starts over too, even if the game was closed on its result.
    saved().firstStatie.set(indexOf(Station::Food), SavedGame::kTutorialDue);
    _awaitingCustomer = true;
}

void Tutorial::loadTutorial() {
    if (!isRunning()) return;
    switch (step()) {
        case Step::ServeFastFood:
        case Step::UnlockCoffee:
        case Step::ServeCoffee: return pointAtStation();
        case Step::PlaceFlower: return pointAtStrip();
        case Step::Done: return openRestaurant();
    }
}

void Tutorial::advance() {
    saved().pasTutorial.add(1);
    loadTutorial();
    saveGame(vars());
}

void Tutorial::finish() {
    if (!isRunning()) return;
    saved()._firstBol.set(false);
    for (const Station station : lobby().scene().stations()) lobby().arrivals().restart(station);
}

void Tutorial::customerArrived() {
    if (!std::exchange(_awaitingCustomer, false)) return;
    if (step() == Step::UnlockCoffee) return advance();
    loadTutorial();
}

void Tutorial::followed() {
    _pointingAt.reset();
    hideArrows();
}

void Tutorial::pointAtShopButton() {
    _pointingAt = Control::ShopButton;
    pointOnStage(kAtShopButton, Heading::Down);
}

void Tutorial::pointAtSlot() {
    if (!isRunning()) return;
    lobby().mapDrag().scrollTo(kFastFoodView);
    pointOnMap(kAtFlowerSlot, Drop::Short);
}

void Tutorial::pointAtConfirm() {
    if (!isRunning()) return;
    followed();
    pointOnStage(kAtConfirm, Heading::Down);
}

void Tutorial::purchaseConfirmed() {
    if (!isRunning()) return;
    followed();
    if (step() != Step::UnlockCoffee) return advance();
    lobby().stationPopup().closePopChoose();
    lobby().mapDrag().scrollTo(kCoffeeView);
    _awaitingCustomer = true;
    lobby().arrivals().restart(Station::Coffee);
}

void Tutorial::pointAtStation() {
    const bool fastFood = station() == Station::Food;
    lobby().mapDrag().scrollTo(fastFood ? kFastFoodView : kCoffeeView);
    if (_awaitingCustomer) return;
    _pointingAt = Control::Station;
    vars()._statie = positionOf(station());
    if (fastFood) return pointOnMap(kAtFastFood, Drop::Long);
    pointOnMap(kAtCoffee, Drop::Short);
}

void Tutorial::pointAtStrip() {
    playEffect(*this, sound::kNewTask);
    lobby().tasks().setTask();
    _pointingAt = Control::TaskStrip;
    pointOnStage(kAtStrip, Heading::Up);
}

void Tutorial::pointOnMap(Point place, Drop drop) {
    _mapArrow = lobby().scene().map()["mcSageata"];
    _mapArrow->setPosition(place);
    _mapArrow->showFrame(drop);
    _mapArrow->setVisible(true);
}

void Tutorial::pointOnStage(Point place, Heading heading) {
    _arrow.setPosition(place);
    _arrow.setScale(1, heading == Heading::Up ? -1 : 1);
    _arrow.setVisible(true);
    _arrow.raise();
}

void Tutorial::hideArrows() {
    _arrow.setVisible(false);
    if (_mapArrow) _mapArrow->setVisible(false);
}

// The flower has completed the first task, and the reward for that calls `finish`.
void Tutorial::openRestaurant() {
    lobby().tasks().verifyCompletTask();
    lobby().arrivals().setWaiting(Station::Food, kOpeningCustomers);
    lobby().arrivals().setWaiting(Station::Coffee, kOpeningCustomers);
    lobby().mapDrag().glideTo(MapDrag::kOpeningView);  // where both queues are in sight
}

}  // namespace zest
