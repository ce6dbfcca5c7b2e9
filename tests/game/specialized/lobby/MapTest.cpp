/*
 * Drives the lobby map through simulated taps, drags and waits, then compares clip frames,
 * positions and visibility with the saved game. A test prepares its save first, because the map is
 * drawn from it. Where clips must be usable, isInFullView judges them by their rectangles on the
 * stage. Tests that loop over maps or controls carry on in the same running app, so each pass has
 * to leave the lobby fit for the next one.
 */
#include "game/specialized/lobby/RestaurantGame.h"
#include "support/GameTest.h"

namespace zest {
namespace {

class LobbyMap : public GameTest {
protected:
    // Compares bounding rectangles, so a clip that only touches the empty corner of a control's
    // rectangle already counts as covered.
    bool isInFullView(const Clip& onMap) const {
        const Rect bounds = onMap.stageBounds();
        const auto covers = [&](const char* control) {
            return player.clip(control).stageBounds().overlaps(bounds);
        };
        // A control missing from this list could hide a target without failing a test.
        const std::array controls{"mcBar",     "mcPunctaj", "mcTask", "btShop", "btMap",
                                  "btCity.mc", "btGames",   "btSpin", "btCrate"};
        return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= kStage.width &&
               bounds.bottom() <= kStage.height && std::ranges::none_of(controls, covers);
    }
};

TEST_F(LobbyMap, ShowsTheSavedRestaurantOnBothMaps) {
    startWith([](SavedGame& save) {
        save.levelStation.set(indexOf(Station::Cakes), 4);
        save.setFloor(2, 7);
        save.setSlot(1, DecorationKind::Flowers, 56, 5);
        save.setSlot(2, DecorationKind::Statues, 5, 9);
    });
    // The saved number is the frame itself. The statue was saved for map 2, so the same slot is
    // transparent on map 1.
    EXPECT_EQ(player.clip("f_56").frame(), 5);
    EXPECT_EQ(player.clip("s_5").alpha(), 0);
    EXPECT_FALSE(player.shown("m0_s3"));

    player.tap("btCity.mc");
    player.wait(2.8s);
    // Together with the next line this brackets the change of map: not finished after 2.8 s,
    // finished by 3.1 s.
    EXPECT_FALSE(player.reachable("btMap"));
    player.until("btMap", 300ms);
    // The frame is one more than the level, so level 4 shows frame 5.
    EXPECT_EQ(player.clip("statie_pizza").frame(), 5);
    EXPECT_EQ(player.clip("mcPodea").frame(), 7);
    EXPECT_EQ(player.clip("s_5").frame(), 9);
    EXPECT_TRUE(player.shown("m0_s3"));
    EXPECT_EQ(vars()._nrCliente, 0);
}

TEST_F(LobbyMap, OpensOnAWholeStationAndLetsEverythingBeDraggedClearOfTheControls) {
    startWith([](SavedGame& save) { save.nrOpen.set(3); });  // so that the sign keeps its size
    for (const int map : {1, 2}) {
        SCOPED_TRACE(map);
        // Looked up again on each pass, because changeMap at the end of the loop switches the map.
        const Scene& scene = lobby().scene();
        EXPECT_TRUE(isInFullView(player.clip("statie_pizza.mcLoc")));

        std::vector<Clip*> targets = scene.slots(DecorationKind::Flowers);
        std::ranges::copy(scene.slots(DecorationKind::Statues), std::back_inserter(targets));
        EXPECT_EQ(targets.size(), map == 1 ? 57 + 6 : 37 + 6);
        for (const Station station : scene.stations()) targets.push_back(&scene.station(station)["mcLoc"]);
        for (const Clip* target : targets) {
            bringIntoView(*target);
            EXPECT_TRUE(isInFullView(*target)) << target->name();
        }
        changeMap();
    }
}

TEST_F(LobbyMap, CannotBeDraggedOffTheStage) {
    startWith();
    const Point grip = player.reach(player.clip("mcPodea"));
    player.down(grip);
    player.glide(grip + Point{2000, 2000});
    // A drag far beyond the limit stops at it. The two extremes give x from 399 to 625 and y from
    // -25 to 625.
    EXPECT_EQ(player.clip("mcL").position(), (Point{625, 625}));
    player.glide(grip - Point{2000, 2000});
    player.up();
    // Moving the pointer after the release must no longer pull the map away from its limit.
    player.move(grip);
    EXPECT_EQ(player.clip("mcL").position(), (Point{399, -25}));
}

TEST_F(LobbyMap, ALongPressOrThePressThatClosesThePopupOpensNoStation) {
    startWith();
    const Rect stall = player.clip("statie_fast.mcLoc").stageBounds();
    player.down(player.reach(player.clip("statie_fast.mcLoc")));
    player.wait(400ms);
    player.up();
    EXPECT_FALSE(player.shown("mcSelect"));

    player.tap("statie_fast.mcLoc");
    ASSERT_TRUE(player.shown("mcSelect"));
    player.tapAt({stall.x + 20, 90});  // beside the popup, over the stall
    EXPECT_FALSE(player.shown("mcSelect"));
    EXPECT_EQ(player.clip("statie_fast.mc").frame(), 1);
}

TEST_F(LobbyMap, HomeClosesWhateverIsOpenAndLeavesTheLobbyUsable) {
    startWith();
    // Each road is pressed in order, and its last control names the trace.
    const std::vector<std::vector<const char*>> roads{
        {"statie_fast.mcLoc", "btRefill"},
        {"statie_fast.mcLoc", "btUpgrade"},
        {"statie_fast.mcLoc", "btUpgrade", "popUpgradeStation.btYes"},
        {"statie_fast.mcLoc", "mcPunctaj"},
        {"btShop"},
        {"mcTask"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.back());
        for (const char* control : road) press(control);
        player.tap("btStopAll");
        player.wait(1s);
        EXPECT_FALSE(player.shown("mcSelect"));
        EXPECT_FALSE(player.reachable("mcShop"));
        // Opening and closing a station proves that the lobby still takes taps.
        player.tap("statie_fast.mcLoc");
        player.tap("mcSelect.btX");
    }
}

TEST_F(LobbyMap, TheSignShinesOnlyInTheFirstThreeRuns) {
    // Written once outside the loop, so that what one run stores reaches the next and the fourth
    // start finds three runs behind it.
    writeSave();
    for (const bool shines : {true, true, true, false}) {
        start();
        player.wait(11s);
        EXPECT_EQ(player.clip("btCity.mcShine").playing(), shines);
        player.wait(10s);
        EXPECT_FALSE(player.clip("btCity.mcShine").playing());
    }
}

}  // namespace
}  // namespace zest
