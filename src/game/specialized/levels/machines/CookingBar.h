#pragma once

#include "game/rules/Doneness.h"
#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// The bar `mcBara`, which turns time on a machine into doneness and shows it on the food. Left alone, a
/// cooking ends burnt; the tutorial's ends cooked. Either halts with the level's pause.
class CookingBar final : public Owner {
public:
    static constexpr Duration kFullCooking = 10s;

    /// How a stop button looks once a tutorial has stopped, which never lets it resume.
    enum class TutorialStop { ShowsStop, ShowsResume };

    /// `onHeat` hears whenever the machine goes on or off, to show its steam, lid or flames.
    CookingBar(levelStationAs& level, std::function<void(bool on)> onHeat);

    /// Lets the player stop and resume each cooking with a `stopButton`.
    void wireStopButton(Clip& button, TutorialStop tutorialStop = TutorialStop::ShowsStop);

    /// Starts afresh on `food`, whose four looks begin at `freshFrame`.
    void start(Clip& food, int freshFrame = 1, Duration length = kFullCooking);
    /// Takes the heat away and keeps the doneness.
    void halt();
    /// The food has left the machine. The pointer stays where it is.
    void release();
    /// The same, and the pointer goes back to its start.
    void clear();

    /// The heat is on, also once the pointer has come to its end.
    bool cooking() const { return _state == State::Cooking; }
    bool halted() const { return _state == State::Halted; }
    /// That of the latest cooking, until the next starts.
    Doneness doneness() const { return _tipGatit; }

    /// The tutorial step that lasts until its cooking has run out.
    TutorialStep waitStep() const;

private:
    enum class State { Empty, Cooking, Halted };

    void toggle();
    void enter(State state);
    void verifTimpGatit(Clip& food, int freshFrame);  // reads the doneness off the bar

    levelStationAs& _level;
    Clip& _pointer;
    Clip* _stopButton = nullptr;
    TutorialStop _tutorialStop = TutorialStop::ShowsStop;
    std::function<void(bool)> _onHeat;
    State _state = State::Empty;
    Doneness _tipGatit = Doneness::Fresh;  // how cooked
    Job _tweenBara;                        // the pointer's run
};

}  // namespace zest
