/*
 * Follows the customers who queue at the stations on the map: when they arrive, how many fit, and
 * what refills an empty queue. The tests move the clock and compare the waiting counts with what
 * the map shows. Entering a station takes one customer from its queue, which is how they make room
 * or empty it.
 */
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::AnyOf;

class Customers : public GameTest {
protected:
    std::string fastFoodClock() const { return timeOn(player.clip("statie_fast.mcCeas")); }

    // Leaving through the menu does not put the customer back, so each visit lowers the count by
    // one until the loop ends.
    void sendAllAway() {
        while (waitingAt(Station::Food) > 0) {
            enter(Station::Food);
            leaveByMenu();
        }
    }
};

TEST_F(Customers, ArriveByTheClockUntilTheStationIsFull) {
    startWith();
    const int atFirst = waitingAt(Station::Food);
    EXPECT_THAT(atFirst, AnyOf(1, 2));
    EXPECT_EQ(fastFoodClock(), "01:00");
    player.wait(59.2s);
    EXPECT_EQ(fastFoodClock(), "00:01");
    EXPECT_EQ(waitingAt(Station::Food), atFirst);

    player.wait(1s);
    // 60.2 s have now passed, just over the minute on the clock. Clips are counted from 0, so the
    // newcomer's number equals the earlier count.
    EXPECT_EQ(waitingAt(Station::Food), atFirst + 1);
    EXPECT_EQ(player.clip("client" + std::to_string(atFirst) + "_s1").frame(),
              vars()._arrOrdineClienti[0][atFirst]);

    // Five minutes are more than enough for the missing customers. The queue stops at four and the
    // clock disappears.
    player.wait(300s);
    EXPECT_EQ(waitingAt(Station::Food), 4);
    EXPECT_EQ(waitingAt(Station::Coffee), 0);
    EXPECT_FALSE(player.shown("statie_fast.mcCeas"));

    enter(Station::Food);  // makes room, and the clock runs on through the level
    player.wait(60.2s);
    EXPECT_EQ(waitingAt(Station::Food), 4);
}

TEST_F(Customers, EachMapIsPrefilledOnceAndNobodyIsSentAway) {
    startWith([](SavedGame& save) { unlockStations(save, 5); });
    player.wait(1.1s);
    EXPECT_EQ(waitingAt(Station::Icecream), 1);
    player.wait(80s);
    // A copy, so that it still holds the old counts after the map changes.
    const auto before = vars()._arrNrClientiStatie;
    player.tap("btMap");
    EXPECT_EQ(vars()._arrNrClientiStatie, before);

    startWith();
    sendAllAway();
    player.tap("btStopAll");
    EXPECT_EQ(waitingAt(Station::Food), 0);
}

TEST_F(Customers, AnEmptyStationIsRefilledOnlyForAWatchedVideo) {
    startWith([](SavedGame& save) { save.levelStation.set(indexOf(Station::Food), 3); });
    EXPECT_FALSE(player.shown("statie_fast.mcCeas.btFill"));
    sendAllAway();

    // The passes build on one another: no advert and a skipped one must both leave the queue at 0,
    // so the station is still empty for the third.
    for (const auto& [adverts, customers] :
         {std::pair{AdvertMode::None, 0}, {AdvertMode::Skip, 0}, {AdvertMode::Watch, 6}}) {
        player.setAdverts(adverts);
        player.tap("statie_fast.mcCeas.btFill");
        EXPECT_FALSE(player.reachable("btShop"));
        player.tap("popFill.btYes");
        player.wait(1s);
        EXPECT_EQ(waitingAt(Station::Food), customers);
    }
    EXPECT_GT(player.clip("client5_s1").frame(), 1);
    EXPECT_FALSE(player.shown("statie_fast.mcCeas"));
}

TEST_F(Customers, OneWhoArrivesUnderTheOpenPopupCanBeServed) {
    startWith();
    sendAllAway();
    openStation(Station::Food);
    // With nobody waiting, the button does nothing and the popup stays open. After a minute the
    // same button has to work without the station being opened again.
    player.tap("btEnter");
    EXPECT_EQ(vars()._modul, "main");
    player.wait(60s);
    player.tap("btEnter");
    EXPECT_EQ(vars()._modul, "level");
}

}  // namespace
}  // namespace zest
