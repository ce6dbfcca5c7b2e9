#pragma once

#include <vector>

#include "game/reusables/saved/Fields.h"
#include "game/rules/Prices.h"
#include "game/rules/Stations.h"
#include "game/rules/Task.h"
#include "game/rules/VideoPacks.h"
#include "game/rules/bonus/DailyPrizes.h"

namespace zest {

/// One player's progress: a typed view of their store, and the one place where its keys are spelled.
class SavedGame {
public:
    /// On each map.
    static constexpr int kFlowerSlots = 57;
    static constexpr int kStatueSlots = 6;
    /// What a flower or statue slot holds when it is empty; a design is kept as its index + 2.
    static constexpr int kEmptySlot = 1;
    static constexpr int slotFrame(int design) { return design + 2; }
    /// What `firstStatie` holds for a station before and after its own tutorial has been played.
    static constexpr int kTutorialDue = 1;
    static constexpr int kTutorialDone = 2;
    static constexpr IntRange kTutorialMarks{
        .fallback = kTutorialDue, .least = kTutorialDue, .most = kTutorialDone};

    explicit SavedGame(Store& playerStore) : store(playerStore) {}

    void flush() { store.flush(); }

    /// Gives the keys that are missing their first values, and brings a save from a version with fewer
    /// stations up to ten.
    void writeDefaults(Date today);
    /// The same for the two price tables.
    void writePriceTables();

    /// Whether the tutorial that a new player begins with is running.
    bool inFirstRun() const { return _firstBol.get(); }

    /// 0 while it is locked.
    int stationLevel(Station station) const { return levelStation.get(indexOf(station)); }

    PriceMarker itemPrice(Station station, ItemCode item) const;
    void ownItem(Station station, ItemCode item);
    PriceMarker decorationPrice(DecorationKind kind, int design) const;
    void ownFloor(int design);

    /// The frame that a map's floor shows: its design + 1.
    int floor(int map) const { return (map == 1 ? arrValElem2 : arrValElem3).get(0); }
    void setFloor(int map, int frame) { (map == 1 ? arrValElem2 : arrValElem3).set(0, frame); }
    /// The frame that a flower or statue slot shows.
    int slot(int map, DecorationKind kind, int index) const;
    void setSlot(int map, DecorationKind kind, int index, int frame);

    /// The open tasks; the first is the current one.
    std::vector<Task> tasks() const;
    void setTasks(const std::vector<Task>& tasks);

    Store& store;

    IntField xp{store, "xp"};  // within the current level
    IntField level{store, "level", {.fallback = 1, .least = 1, .most = 1'000'000}};
    IntField punctaj{store, "punctaj", {.fallback = 2000}};   // score: the coin balance
    FlagField _firstBol{store, "_firstBol", true};            // the first-run tutorial is running
    IntField pasTutorial{store, "pasTutorial", {.most = 4}};  // its step
    IntField nrOpen{store, "nrOpen"};                         // starts of the lobby
    FlagField ads{store, "ads", true};
    FlagField rateGame{store, "rateGame", true};
    TextField email{store, "email"};
    /// The videos watched towards each pack.
    IntListField _arrVideoPackOwned{store, "_arrVideoPackOwned", kVideosNeeded.size()};

    IntListField levelStation{store, "levelStation", kStationCount, {.most = kTopStationLevel}};
    IntListField firstStatie{store, "firstStatie", kStationCount, kTutorialMarks};
    IntField levelTigaie{store, "levelTigaie", {.fallback = 1, .least = 1, .most = 2}};  // of the frying pan

    FlagField taskBol{store, "taskBol", true};          // a task is being counted
    TextField tipTask{store, "tipTask"};                // its kind
    IntField nrTaskComplete{store, "nrTaskComplete"};   // its progress
    IntField nrTask{store, "nrTask", {.fallback = 3}};  // tasks that the panel shows

    IntField day{store, "day"};                     // of the month, when the tickets were last reset
    IntField spin{store, "spin", {.fallback = 1}};  // slot-machine pulls
    IntField scratch{store, "scratch"};             // scratch cards

    FlagField wheel{store, "wheel", true};
    FlagField freeSpin{store, "freeSpin", true};
    IntField nrSpin{store, "nrSpin"};
    IntField daySpin{store, "daySpin", {.most = kStreakDays - 1}};  // day of the streak
    DateField timeSpin{store, "timeSpin"};

    FlagField crates{store, "crates", true};
    FlagField freeCrates{store, "freeCrates", true};
    IntField nrCrates{store, "nrCrates"};
    DateField timeCrates{store, "timeCrates"};

private:
    static constexpr IntRange kFloorFrames{.fallback = 1, .least = 1, .most = 20};

    void writeServerOnlyDefaults();
    void writeStationDefaults();

    // The task list, one list for each member of `Task`, in their order.
    ListField task1{store, "task1"};
    ListField nrElTask{store, "nrElTask"};
    ListField task2{store, "task2"};
    ListField arrTipTask{store, "arrTipTask"};
    ListField banTask{store, "banTask"};

    TableField _arrPretItems{store, "_arrPretItems"};                 // prices of the items, by station
    TableField _arrPretDec{store, "_arrPretDec"};                     // prices of the decorations, by kind
    TableField arrValElem{store, "arrValElem"};                       // map 1: flower slots, statue slots
    TableField arrValElem4{store, "arrValElem4"};                     // map 2
    IntListField arrValElem2{store, "arrValElem2", 2, kFloorFrames};  // map 1: floor
    IntListField arrValElem3{store, "arrValElem3", 2, kFloorFrames};  // map 2

    // Nothing in the game reads these, but the server's record is expected to hold them.
    IntListField blockS{store, "blockS", kStationCount};
    IntListField arrNrClientiStatie{store, "arrNrClientiStatie", kStationCount};
    IntListField arrTimpAparitie{store, "arrTimpAparitie", kStationCount, {.fallback = 30}};
    IntField lifes{store, "lifes", {.fallback = 5}};
    FlagField unlimLifes{store, "unlimLifes", false};
    FlagField bolLifes{store, "bolLifes", false};
    IntField _timpLife{store, "_timpLife", {.fallback = 10}};
    IntField _timpLifeTel{store, "_timpLifeTel"};
    IntField _timpLifeMin{store, "_timpLifeMin"};
    IntField _timpLifeSec{store, "_timpLifeSec"};
};

}  // namespace zest
