#pragma once

#include <functional>

#include "drive/Driver.h"
#include "support/ScratchFolder.h"

namespace zest {

class RestaurantGame;

/// The real game in an empty data folder, and a guest who knows the way around it.
class Guest {
public:
    using SaveEdit = std::function<void(SavedGame&)>;

    /// The player key, which names the save.
    static constexpr const char* kName = "GuestTarn2";

    explicit Guest(const std::string& packFolder)
        : player({.dataFolder = folder.path(), .packFolder = packFolder}) {}

    /// Writes a guest's save that is past the first-run tutorial and every station's own, with advert breaks
    /// and the rating prompt off, as changed by `edit`. The app must not be running.
    void writeSave(const SaveEdit& edit = {});
    /// Launches the app, or restarts it, and goes into the lobby as the guest.
    void start();
    /// Both of those.
    void startWith(const SaveEdit& edit = {});

    /// Taps a control as soon as a finger can reach it.
    void press(std::string_view path, Duration limit = 10s) { player.tap(player.until(path, limit)); }
    /// Goes from the title into the lobby, once sign-in is settled.
    void pressPlay();
    /// Takes the ride to the other map.
    void changeMap();

    /// Rides to the station's map if need be, drags it into view and taps it: its popup is then open.
    void openStation(Station station);
    /// Goes on into the station, and gives the levels module's root once the level is on the stage.
    Clip& enter(Station station);
    /// Leaves a level through its pause menu, and runs until the map is back.
    void leaveByMenu();
    /// Drags the map until a clip on it is as near the middle of the stage as it gets.
    void bringIntoView(const Clip& onMap);

    /// Reads the guest's save as it is on the disk now.
    void onDisk(const std::function<void(const SavedGame&)>& read) const;

    SavedGame& saved() const { return player.saved(); }
    VarClass& vars() const { return player.vars(); }
    RestaurantGame& lobby() const;
    int& waitingAt(Station station) const { return vars()._arrNrClientiStatie[indexOf(station)]; }

    ScratchFolder folder;
    Driver player;
};

/// Every station at this level.
void unlockStations(SavedGame& saved, int level = 1);
void ownAllItems(SavedGame& saved);

}  // namespace zest
