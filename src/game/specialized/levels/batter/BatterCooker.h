#pragma once

#include "game/specialized/levels/machines/CookingBar.h"

namespace zest {

/// The way of a waffle or a pancake, the base: from the pot by the ladle onto the machine, where it cooks
/// until it is stopped, and from there to the plate or the bin. Only one base exists at a time.
class BatterCooker {
public:
    struct Machine {
        std::string_view name;  // of the iron or the pan in the scene
        int freshFrame;         // the batter clip's first look, which follows its pour
    };

    struct Hooks {
        std::function<void(bool on)> showHeat;
        std::function<void(Doneness)> plated;
    };

    BatterCooker(levelStationAs& level, Machine machine, const Clip& plate, Hooks hooks);

    bool plated() const { return _base == Base::OnPlate; }
    /// The plate has been emptied. A base that is still on the machine stays as it is.
    void plateEmptied();
    /// The level has stopped.
    void stop();

    /// From the pot to the plate.
    TutorialSteps tutorialSteps() const;

private:
    enum class Base { None, OnMachine, OnPlate };

    void downOalaCoca();   // the ladle is taken from the pot
    void dropPolonic();    // it lands on the machine
    void finalAnimCoca();  // the batter has spread
    void dragCoca();       // the base is picked up
    void parkLadle();
    void takeOff(Base destination);

    levelStationAs& _level;
    const Clip& _machine;
    int _freshFrame;
    const Clip& _plate;
    Hooks _hooks;
    Clip& _pot;
    Clip& _ladle;
    Point _ladleParking;
    Clip& _batter;
    Clip& _stopButton;
    CookingBar _bar;
    Base _base = Base::None;
};

}  // namespace zest
