/*
 * Turns the raw keys of one player's store into prices, slots and tasks, and writes first values
 * where keys are missing. Defaults go in by groups, each judged by its leading key alone, and
 * lists that cover three to five stations are extended to all of them. Reads check each cell
 * against the first prices or a legal range, so a damaged cell still gives a usable value. The
 * tasks are stored as five parallel lists, which setTasks splits and tasks joins again.
 */
#include "game/reusables/saved/SavedGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zest {
namespace {

constexpr const char* kOwned = "owned";
constexpr const char* kVideo = "video";

// Of the map that has the most.
constexpr int kFlowerSlots = 57;
constexpr int kStatueSlots = 6;

// The two words are tested before numbers, and a number is brought into the range from 0 to
// kLargestCount. Anything else, such as the null of a cell that does not exist, gives the
// fallback.
PriceMarker markerIn(const Json& cell, PriceMarker fallback) {
    if (cell == kOwned) return PriceMarker::Kind::Owned;
    if (cell == kVideo) return PriceMarker::Kind::Video;
    return cell.is_number() ? IntRange{}.legal(cell) : fallback;
}

Json cellOf(PriceMarker marker) {
    if (marker.owned()) return kOwned;
    if (marker.video()) return kVideo;
    return marker.coins;
}

Json rowOf(std::span<const PriceMarker> markers) {
    Json row = Json::array();
    for (const PriceMarker marker : markers) row.push_back(cellOf(marker));
    return row;
}

std::string textIn(const Json& entry) {
    return entry.is_string() ? entry.get<std::string>() : "";
}

/// Keys get their first values in groups: all of them, if the leading one is missing.
void defaultGroup(auto& leading, auto&... others) {
    // If the leading key is set, a missing follower stays unset and reads as its default. If it is
    // missing, followers that do hold values are overwritten.
    if (leading.isSet()) return;
    leading.reset();
    (others.reset(), ...);
}

/// Lists of any other length are damaged rather than old.
bool isFromOlderVersion(int stations) {
    return stations >= 3 && stations <= 5;
}

void growToAllStations(IntListField& leading, auto&... others) {
    // The length has to be read before fill changes it. Lists of 4 are filled up; one of 7, or a
    // missing one with length 0, is left alone.
    if (!isFromOlderVersion(leading.storedLength())) return;
    leading.fill();
    (others.fill(), ...);
}

}  // namespace

void SavedGame::writeDefaults(Date today) {
    defaultGroup(_arrVideoPackOwned);
    defaultGroup(rateGame);
    defaultGroup(ads);
    writeServerOnlyDefaults();

    // This must come before the next line, which sets xp and so removes the sign of a new save.
    if (!xp.isSet()) setTasks(firstTasks());
    defaultGroup(xp, level, taskBol, nrTask, nrTaskComplete, tipTask);
    defaultGroup(levelTigaie);
    defaultGroup(nrOpen);
    defaultGroup(daySpin, wheel, freeSpin, nrSpin);
    defaultGroup(crates, freeCrates, nrCrates);
    // The first value of day is today's and not the field's default, so defaultGroup cannot write
    // this group.
    if (!day.isSet()) {
        day.set(dayOfMonth(today));
        spin.reset();
        scratch.reset();
    }
    defaultGroup(punctaj, _firstBol, pasTutorial);
    writeStationDefaults();

    defaultGroup(arrValElem2);
    defaultGroup(arrValElem3);
    for (TableField* slots : {&arrValElem, &arrValElem4}) {
        if (slots->isSet()) continue;
        slots->setRow(static_cast<int>(DecorationKind::Flowers), std::vector(kFlowerSlots, kEmptySlot));
        slots->setRow(static_cast<int>(DecorationKind::Statues), std::vector(kStatueSlots, kEmptySlot));
    }
}

void SavedGame::writeServerOnlyDefaults() {
    if (lifes.isSet()) defaultGroup(bolLifes, lifes, _timpLifeMin, _timpLifeSec);
    defaultGroup(lifes, unlimLifes, _timpLifeTel);
    // Unlike its neighbours, this key is written on each call, whether it is set or not.
    _timpLife.reset();
    defaultGroup(arrNrClientiStatie, arrTimpAparitie);
    growToAllStations(arrNrClientiStatie, arrTimpAparitie);
}

void SavedGame::writeStationDefaults() {
    const int food = indexOf(Station::Food);
    if (!levelStation.isSet()) {
        defaultGroup(levelStation, blockS, firstStatie);
        // This has to follow the group, which resets the whole list and would undo the mark.
        blockS.set(food, 1);
    }
    growToAllStations(levelStation, blockS, firstStatie);
    // Fast food is never locked: without it a damaged save would have no way to earn anything.
    if (levelStation.get(food) == 0) levelStation.set(food, 1);
}

void SavedGame::writePriceTables() {
    if (!_arrPretDec.isSet()) {
        int row = 0;
        // Rows are numbered in this order, but decorationPrice finds them by the numeric value of
        // the kind, so the two must agree.
        for (const auto kind : {DecorationKind::Flowers, DecorationKind::Statues, DecorationKind::Floors}) {
            _arrPretDec.setRow(row++, rowOf(firstDecorationPrices(kind)));
        }
        _arrPretDec.setRow(row, Json::array());
    }

    // A missing table has length 0 and gets a row for each station. One with 4 rows gets the
    // stations from index 4 on, and rows 0 to 3 keep what was bought.
    const int stored = _arrPretItems.storedLength();
    if (_arrPretItems.isSet() && !isFromOlderVersion(stored)) return;
    for (const Station station : std::span{kStations}.subspan(stored)) {
        _arrPretItems.setRow(indexOf(station), rowOf(firstItemPrices(station)));
    }
}

// Item codes start at 1 and columns at 0, so a code of 0 would index before the first price.
PriceMarker SavedGame::itemPrice(Station station, ItemCode item) const {
    // The items that everyone starts with cannot be lost: every order draw counts on them.
    const PriceMarker first = firstItemPrices(station)[item - 1];
    return first.owned() ? first : markerIn(_arrPretItems.cell(indexOf(station), item - 1), first);
}

void SavedGame::ownItem(Station station, ItemCode item) {
    _arrPretItems.setCell(indexOf(station), item - 1, kOwned);
}

PriceMarker SavedGame::decorationPrice(DecorationKind kind, int design) const {
    const PriceMarker first = firstDecorationPrices(kind)[design];
    // A floor cell that holds "owned" is accepted, while a flower cell that holds it reads as its
    // first price.
    const PriceMarker stored = markerIn(_arrPretDec.cell(static_cast<int>(kind), design), first);
    // No decoration is had for a video, and only floors are ever owned.
    return stored.video() || (stored.owned() && kind != DecorationKind::Floors) ? first : stored;
}

void SavedGame::ownFloor(int design) {
    _arrPretDec.setCell(static_cast<int>(DecorationKind::Floors), design, kOwned);
}

int SavedGame::slot(int map, DecorationKind kind, int index) const {
    // A design is kept as its index + 2, so with 5 designs the highest legal frame is 1 + 5 = 6,
    // for index 4.
    const IntRange frames{
        .fallback = kEmptySlot, .least = kEmptySlot, .most = kEmptySlot + designCount(kind)};
    return frames.legal((map == 1 ? arrValElem : arrValElem4).cell(static_cast<int>(kind), index));
}

void SavedGame::setSlot(int map, DecorationKind kind, int index, int frame) {
    (map == 1 ? arrValElem : arrValElem4).setCell(static_cast<int>(kind), index, frame);
}

std::vector<Task> SavedGame::tasks() const {
    // A task that has lost its words, its target or its kind could never be done, and would block the rest.
    std::vector<Task> open;
    // The list of kinds sets how many tasks are tried. Where another list is shorter, its entry is
    // null: that drops the task for task1 and nrElTask, but costs only the closing words for task2
    // and gives the listed reward for banTask.
    for (int i = 0; i < arrTipTask.storedLength(); ++i) {
        const bool whole =
            task1.entry(i).is_string() && nrElTask.entry(i).is_number() && arrTipTask.entry(i).is_string();
        if (!whole) continue;
        open.push_back({.before = textIn(task1.entry(i)),
                        .target = IntRange{}.legal(nrElTask.entry(i)),
                        .after = textIn(task2.entry(i)),
                        .kind = textIn(arrTipTask.entry(i)),
                        .reward = IntRange{Task::kListedReward}.legal(banTask.entry(i))});
    }
    return open;
}

void SavedGame::setTasks(const std::vector<Task>& tasks) {
    // Position alone ties the entries of the five lists together, so all must be built from the
    // same tasks in the same order.
    const auto column = [&tasks](auto member) {
        Json entries = Json::array();
        for (const Task& task : tasks) entries.push_back(task.*member);
        return entries;
    };
    task1.set(column(&Task::before));
    nrElTask.set(column(&Task::target));
    task2.set(column(&Task::after));
    arrTipTask.set(column(&Task::kind));
    banTask.set(column(&Task::reward));
}

}  // namespace zest
