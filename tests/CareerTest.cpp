/*
 * Plays a whole career through the pointer, from an empty folder to a served customer at stations
 * that the tasks left unopened. The test takes the first saved task, workOn turns it into a
 * purchase or into customers to serve, and both earn their coins through saveUp. The helpers share
 * the running game's save, which they read to decide what to tap next. Closing the shop or a day
 * ends in rest, so that the next helper starts from the lobby with its shop button up.
 */
#include <nlohmann/json.hpp>

#include "game/ShopMc.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/TaskRules.h"
#include "game/rules/VideoPacks.h"
#include "game/specialized/lobby/RestaurantGame.h"
#include "monkey/Hand.h"
#include "support/Recipes.h"
#include "support/StationTest.h"

namespace zest {
namespace {

// Indexed by indexOf(station), so the order must be that of the first three stations. For a later
// station at() throws, so such a one can be served only while its tutorial still guides.
constexpr std::array kRecipes{food::makeOrder, coffee::makeOrder, pizza::makeOrder};

/// A player who starts with nothing and only ever uses the pointer. The save is read, but never written.
class Career : public StationTest {
protected:
    // Each attempt follows the arrow, or leaves through bt_exit when there is no arrow to follow,
    // and then reads the save to see whether the first run is over.
    void playTutorial() {
        SeededRandom random{1};
        Hand hand{player, random};
        const auto followToTheEnd = [&] {
            if (!hand.followArrow() && player.reachable("bt_exit")) player.tap("bt_exit");
            player.wait(700ms);
            return !saved().inFirstRun();
        };
        player.waitFor(followToTheEnd, "the tutorial's end", 180s);
        rest();
    }

    /// Lets rewards, level-ups and advert breaks run their course.
    void rest() {
        player.wait(7s);
        if (player.shown("localRatingPrompt")) press("localRatingPrompt.btLater");
        player.until("btShop");
    }

    // Quits, lets five hours pass and starts again, then compares the store from before and after.
    // The four erased keys are left out of the comparison; a difference in another key fails as a
    // list of JSON patch operations that names it.
    void restart() {
        const auto progress = [this] {
            Json kept = saved().store.data();
            for (const char* key : {"nrOpen", "day", "spin", "scratch"}) kept.erase(key);
            return kept;
        };
        const Json before = progress();
        player.quit();
        player.skip(5h);
        start();
        EXPECT_EQ(Json::diff(before, progress()), Json::array());
    }

    // Shopping.

    void pick(int entry) {
        // The open pane's library name is the prefix of its cards: with cat_dec open, entry 2 is
        // cat_dec.bt_2. Entries count from 0.
        const std::string list{ShopMc{lobby()}.pane().source().libraryName()};
        const std::string card = list + ".bt_" + std::to_string(entry);
        player.scrollTo(card);
        press(card);
    }

    void openShop(const ShopPage& page) {
        press("btShop");
        player.wait(700ms);
        player.tap(ShopMc{lobby()}.tab(page.category));
        if (page.subList) pick(*page.subList);
    }

    void closeShop() {
        press("mcShop.bt_close");
        rest();
    }

    /// Watches the bank's videos until there is enough for the dearest thing that this player buys.
    void saveUp(int level = 1) {
        // The coins and the level are read again after closeShop, whose rest gives rewards and
        // level-ups time to arrive. Rounds 0 to 9 may watch a pack, and round 10 fails.
        for (int packs = 0; saved().punctaj.get() < kStationLevelPrices[1] || saved().level.get() < level;
             ++packs) {
            ASSERT_LT(packs, 10) << "the bank does not pay";
            openShop(kBankPage);
            for (int video = 0; video < kBankPacks[0].videos; ++video) {
                pick(0);
                player.wait(200ms);
            }
            closeShop();
        }
    }

    void buy(const ShopPage& page, int entry) {
        // This must come before openShop, since saveUp opens and closes the shop itself.
        saveUp(page.category == ShopCategory::Stations ? playerLevelFor(page.station()) : 1);
        openShop(page);
        pick(entry);
        player.wait(700ms);
        // An ornament needs its place chosen before the purchase can be confirmed.
        if (page.sellsOrnaments()) tapEmptySlot(page.kind());
        press(player.shown("popVideo") ? "popVideo.btYes" : "but_v");
        closeShop();
    }

    void tapEmptySlot(DecorationKind kind) {
        for (const Clip* slot : lobby().scene().slots(kind)) {
            if (slot->frame() != SavedGame::kEmptySlot) continue;
            bringIntoView(*slot);
            // A slot that stays covered even when brought into view is passed over for the next
            // empty one.
            if (player.pointOn(*slot)) return player.tap(*slot);
        }
    }

    // The current level serves as the entry: a station at level 2 has entry 2 picked.
    void upgrade(Station station) { buy(ShopPage::levels(station), saved().stationLevel(station)); }

    void unlockAnItem(Station station) {
        // Items count from 1 but entries from 0: with items 1 and 2 owned the loop stops at 3, and
        // entry 2 is bought. One item must still be unowned, as nothing else ends the loop.
        ItemCode item = 1;
        while (saved().itemPrice(station, item).owned()) ++item;
        buy(ShopPage::items(station), item - 1);
    }

    // Cooking.

    void callCustomers(Station station) {
        openStation(station);
        press("mcSelect.btRefill");
        press("popFill.btYes");
        player.wait(200ms);
        press("mcSelect.btX");
    }

    /// Serves that many, or as many as wait. Each must be content.
    void serve(Station station, int customers) {
        saveUp();
        if (waitingAt(station) == 0) callCustomers(station);
        enter(station);
        for (;;) {
            const bool guided = saved().firstStatie.get(indexOf(station)) != SavedGame::kTutorialDone;
            if (guided) {
                cook.followArrow();
            } else {
                kRecipes.at(indexOf(station))(cook);
            }
            cook.serve();
            EXPECT_EQ(vars()._gresit, 0) << keyOf(station) << testing::PrintToString(cook.order());
            // Asked for 3 with two waiting, it stops after the second, when the continue button
            // has faded. The count must start at 1 or more, because from 0 it would step past the
            // test for zero.
            if (--customers == 0 || player.clip("popEndDay.bt_cont").alpha() < 1) break;
            press("popEndDay.bt_cont");
            awaitLevel();
        }
        press("popEndDay.bt_exit");
        rest();
    }

    // Tasks.

    void workOn(const Task& task) {
        const std::optional<ShopPage> page = shopPageFor(task.kind);
        // A task with 10 as its target and 4 done asks for 6. If fewer wait, the task stays first
        // in the list and the next round goes on with it.
        if (!page) return serve(stationFor(task), task.target - saved().nrTaskComplete.get());
        if (page->category == ShopCategory::Decorations) return buy(*page, 1);
        if (page->category == ShopCategory::Items) return unlockAnItem(page->station());
        upgrade(page->subList ? page->station() : leastUpgraded());
    }

    static Station stationFor(const Task& task) {
        const auto counts = [&task](Station station) { return countsCustomers(task.kind, station); };
        // For other kinds some station must count towards the task, since the search result is
        // dereferenced unchecked.
        return task.kind == kEarnTask ? Station::Coffee : *std::ranges::find_if(kStations, counts);
    }

    Station leastUpgraded() const {
        // Among equals the earliest wins: levels 2, 1, 1 give the second station.
        return std::ranges::min(std::span{kStations}.first(3), {},
                                [this](Station station) { return saved().stationLevel(station); });
    }

    // The last built-in task marks the end: while it is still in the saved list, there are
    // built-in ones to do.
    bool hasBuiltInTasks() const { return std::ranges::count(saved().tasks(), firstTasks().back()) > 0; }
};

TEST_F(Career, FromAnEmptyFolderThroughEveryBuiltInTaskToAllTenStations) {
    player.setAdverts(AdvertMode::Watch);
    start();
    playTutorial();

    for (int round = 1; hasBuiltInTasks(); ++round) {
        const Task task = saved().tasks().front();
        SCOPED_TRACE(taskLine(task, saved().nrTaskComplete.get()));
        ASSERT_LT(round, 120) << "the tasks do not end";
        ASSERT_NO_THROW(workOn(task));
        if (round % 7 == 0) restart();
    }

    for (const Station station : kStations) {
        SCOPED_TRACE(keyOf(station));
        if (saved().stationLevel(station) > 0) continue;
        upgrade(station);
        // Restarting between the purchase and the first customer shows that the new station was
        // saved.
        restart();
        ASSERT_NO_THROW(serve(station, 1));
    }

    player.quit();
    onDisk([](const SavedGame& save) {
        for (const Station station : kStations) {
            EXPECT_EQ(save.firstStatie.get(indexOf(station)), SavedGame::kTutorialDone) << keyOf(station);
        }
    });
}

}  // namespace
}  // namespace zest
