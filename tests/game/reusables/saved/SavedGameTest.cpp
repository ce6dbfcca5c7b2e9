/*
 * Checks how a saved game fills in, reads and repairs its record, with no file involved. The
 * fixture is itself the store: it hands the saved game a JSON object in memory, which a test can
 * load with text and inspect directly. Upkeep writes the missing groups of defaults and the price
 * tables, reads turn damaged values into legal ones without touching the record, and writes repair
 * just what they need. Many tests therefore compare the record before and after a call.
 */
#include "game/reusables/saved/SavedGame.h"

#include <gmock/gmock.h>

#include "engine/core/JsonText.h"

namespace zest {
namespace {

/// A saved game over a record in memory.
class Saved : public testing::Test, private Store {
protected:
    void load(std::string_view text) { record = Json::parse(text); }

    void upkeep() {
        // Half an hour before midnight UTC, so the 17 expected for the day tells UTC from a local
        // time that is ahead of it.
        game.writeDefaults(*parseDate("2026-03-17T23:30:00Z"));
        game.writePriceTables();
    }

    void expectHolds(std::string_view text) {
        const Json wanted = Json::parse(text);
        // Only the keys in the text are compared. A key that the record lacks reads as null, so
        // writing null in the text asks for its absence.
        for (const auto& [key, value] : wanted.items()) EXPECT_EQ(record[key], value) << key;
    }

    // Declared before the game, so the record exists when the saved game is built on this store.
    Json record = Json::object();
    SavedGame game{*this};

private:
    Json& data() override { return record; }
    void flush() override {}
};

TEST_F(Saved, ANewGameGetsEveryFirstValue) {
    upkeep();
    for (const char* key : {"task1", "task2", "nrElTask", "arrTipTask", "banTask"}) {
        EXPECT_EQ(record[key].size(), 29u) << key;
        // Checked keys are taken out, so that the rest can be compared as a whole below, where one
        // key too many fails as well as one missing.
        record.erase(key);
    }
    for (const char* key : {"arrValElem", "arrValElem4"}) {
        EXPECT_EQ(record[key], Json({std::vector(57, 1), std::vector(6, 1)})) << key;
        record.erase(key);
    }
    record.erase("_arrPretItems");
    record.erase("_arrPretDec");
    EXPECT_EQ(record, Json::parse(R"({
        "xp": 0, "level": 1, "punctaj": 2000, "_firstBol": true, "pasTutorial": 0, "nrOpen": 0,
        "ads": true, "rateGame": true, "_arrVideoPackOwned": [0,0,0,0], "levelTigaie": 1,
        "taskBol": true, "nrTask": 3, "nrTaskComplete": 0, "tipTask": "",
        "day": 17, "spin": 1, "scratch": 0, "daySpin": 0, "wheel": true, "freeSpin": true, "nrSpin": 0,
        "crates": true, "freeCrates": true, "nrCrates": 0, "arrValElem2": [1,1], "arrValElem3": [1,1],
        "levelStation": [1,0,0,0,0,0,0,0,0,0], "blockS": [1,0,0,0,0,0,0,0,0,0],
        "firstStatie": [1,1,1,1,1,1,1,1,1,1], "arrNrClientiStatie": [0,0,0,0,0,0,0,0,0,0],
        "arrTimpAparitie": [30,30,30,30,30,30,30,30,30,30],
        "lifes": 5, "unlimLifes": false, "_timpLife": 10, "_timpLifeTel": 0})"));
}

TEST_F(Saved, ANewGameGetsThePriceTables) {
    upkeep();
    std::vector<std::array<long, 3>> kinds;  // items, and how many are owned or had for a video
    for (const Json& row : record["_arrPretItems"]) {
        // Counts entries by kind instead of repeating each price. The first row, 19 items with 10
        // owned and 5 for a video, leaves 4 that are neither.
        kinds.push_back({std::ssize(row), std::ranges::count(row, Json("owned")),
                         std::ranges::count(row, Json("video"))});
    }
    EXPECT_EQ(Json(kinds), Json::parse("[[19,10,5], [22,12,6], [16,7,6], [16,7,6], [16,7,6],"
                                       " [17,8,5], [15,7,4], [18,6,7], [21,9,4], [13,5,4]]"));
    EXPECT_THAT(
        record["_arrPretDec"].get<std::vector<Json>>(),
        testing::ElementsAre(testing::SizeIs(20), testing::SizeIs(24), testing::SizeIs(20), Json::array()));
    EXPECT_EQ(record["_arrPretDec"][2][0], "owned");
}

TEST_F(Saved, AGroupIsWrittenWholeExactlyWhenItsLeadingKeyIsMissing) {
    load(
        R"({"level": 9, "task1": ["old"], "spin": 7, "punctaj": 5, "lifes": 2, "_timpLife": 3, "other": [1]})");
    upkeep();
    // The level and spin groups lack their leading key and are written anew, so 9 and 7 both
    // become 1. The coins have theirs, so 5 stays and _firstBol is not added. A save that already
    // has lifes gets bolLifes, where a new game gets unlimLifes.
    expectHolds(R"({"level": 1, "spin": 1, "punctaj": 5, "_firstBol": null, "other": [1],
                    "lifes": 5, "bolLifes": false, "unlimLifes": null, "_timpLife": 10})");
    EXPECT_EQ(game.tasks(), firstTasks());

    // An empty task list still counts as present, so a second upkeep must not bring the first
    // tasks back or change anything else.
    game.setTasks({});
    const Json before = record;
    upkeep();
    EXPECT_EQ(record, before);
}

TEST_F(Saved, OnlyASaveOfThreeToFiveStationsGrowsToTen) {
    for (const int stations : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(stations);
        // With 4 stations a list of four twos gains six first values, such as 0 for levelStation.
        // Lists of 2 and 6 lie just outside the range and keep their length.
        const bool grows = stations >= 3 && stations <= 5;
        const std::map<std::string, int> added{{"levelStation", 0},
                                               {"blockS", 0},
                                               {"firstStatie", 1},
                                               {"arrNrClientiStatie", 0},
                                               {"arrTimpAparitie", 30}};
        record = {{"_arrPretItems", Json(stations, Json::array({7}))}};
        for (const auto& [key, value] : added) record[key] = std::vector(stations, 2);
        upkeep();

        for (const auto& [key, value] : added) {
            std::vector expected(stations, 2);
            if (grows) expected.resize(kStationCount, value);
            EXPECT_EQ(record[key], Json(expected)) << key;
        }
        EXPECT_EQ(std::ssize(record["_arrPretItems"]), grows ? kStationCount : stations);
        EXPECT_EQ(record["_arrPretItems"][stations - 1], Json::array({7}));
        // The stored rows hold one entry at most for this station, so the price of item 2 comes
        // from the built-in table whatever the size of the save.
        EXPECT_EQ(game.itemPrice(Station::Seafood, 2).coins, 500);
    }
}

TEST_F(Saved, DamageReadsAsTheNearestLegalValueOrTheDefaultAndIsNotWrittenBack) {
    load(R"({"punctaj": "rich", "xp": -4, "level": 1e300, "spin": 2.9, "ads": 0, "tipTask": 3,
             "timeSpin": "2026-02-30T00:00:00Z", "levelStation": [9, "x", 2], "arrValElem2": {},
             "arrValElem": [[99, -1], 5], "_arrPretItems": [[-20, 500, 0, 0, 0, "free"]],
             "_arrPretDec": [["owned", "video"], [], [0, "owned"]]})");
    const Json before = record;

    // Numbers are brought into range: -4 becomes 0, 1e300 becomes a million and 2.9 loses its
    // fraction. A value of the wrong type gives the default, so the 0 in ads reads as true and the
    // text in punctaj as 2000.
    EXPECT_EQ(game.punctaj.get(), 2000);
    EXPECT_EQ(game.xp.get(), 0);
    EXPECT_EQ(game.level.get(), 1'000'000);
    EXPECT_EQ(game.spin.get(), 2);
    EXPECT_TRUE(game.ads.get());
    EXPECT_EQ(game.tipTask.get(), "");
    // The stored day does not exist in any calendar year, so the time reads as not set.
    EXPECT_FALSE(game.timeSpin.get());
    // Lists are judged entry by entry: 9 is cut to the highest level, 5, while the text beside it
    // reads as 0 and spoils nothing else.
    EXPECT_EQ(game.stationLevel(Station::Food), 5);
    EXPECT_EQ(game.stationLevel(Station::Coffee), 0);
    EXPECT_EQ(game.stationLevel(Station::Icecream), 0);
    EXPECT_EQ(game.floor(1), 1);
    EXPECT_EQ(game.slot(1, DecorationKind::Flowers, 0), SavedGame::slotFrame(19));
    EXPECT_EQ(game.slot(1, DecorationKind::Statues, 0), SavedGame::kEmptySlot);
    EXPECT_EQ(game.itemPrice(Station::Food, 1).coins, 0);
    EXPECT_TRUE(game.itemPrice(Station::Food, 2).owned());
    EXPECT_TRUE(game.itemPrice(Station::Food, 6).video());
    EXPECT_EQ(game.decorationPrice(DecorationKind::Flowers, 0).coins, 30);
    EXPECT_EQ(game.decorationPrice(DecorationKind::Flowers, 1).coins, 150);
    EXPECT_TRUE(game.decorationPrice(DecorationKind::Floors, 1).owned());
    EXPECT_EQ(record, before);
}

TEST_F(Saved, WritingMakesRoomInADamagedListAndStaysInRange) {
    load(
        R"({"punctaj": 10, "xp": 999999998, "levelStation": [3], "arrValElem4": "gone", "_arrPretItems": 7})");
    // Sums stop at both ends: 10 less 50 gives 0, and the experience stops at 999999999 instead of
    // overflowing.
    game.punctaj.add(-50);
    game.xp.add(kLargestCount);
    // The list had one entry. It is filled with zeros up to ten stations, so that index 8 exists
    // and the 3 at the front is kept.
    game.levelStation.set(8, 2);
    game.setSlot(2, DecorationKind::Statues, 4, 6);
    // The whole price table was a number and has to become a list first. Items that were not
    // bought still read their built-in price.
    game.ownItem(Station::Cakes, 18);

    expectHolds(R"({"punctaj": 0, "xp": 999999999, "levelStation": [3,0,0,0,0,0,0,0,2,0]})");
    EXPECT_EQ(game.slot(2, DecorationKind::Statues, 4), 6);
    EXPECT_TRUE(game.itemPrice(Station::Cakes, 18).owned());
    EXPECT_EQ(game.itemPrice(Station::Cakes, 2).coins, 500);
}

TEST_F(Saved, OfUnequalTaskListsTheTasksThatCanStillBeDoneAreKept) {
    load(R"({"task1": ["Place ", 4, "Earn ", "Lost "], "nrElTask": [1, 2, 200], "task2": [" Flower"],
             "arrTipTask": ["Flower", "Statue", "Earn", "Floor"], "banTask": []})");
    // Entries with the same index make up one task. The second has a number for its text and the
    // fourth has no count, so both are dropped. The third lacks only the closing words, which
    // become empty.
    EXPECT_THAT(game.tasks(),
                testing::ElementsAre(Task{"Place ", 1, " Flower", "Flower"}, Task{"Earn ", 200, "", "Earn"}));
}

}  // namespace
}  // namespace zest
