/*
 * Follows the task list from progress to reward: the strip shows the current task, a reached task
 * pays out under a banner, and the next one takes its place. Progress comes from visits, earnings
 * and purchases. A purchase can also strike off a task that has lost its point. Tests set the list
 * with startWithTasks and read the outcome from the strip, the panel or the save.
 */
#include "game/reusables/verifyElemShopClass.h"
#include "game/specialized/lobby/RestaurantGame.h"
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::ElementsAre;

// The shown text is the first part, then done/goal, then the third part, as in "Fast Food 3/3
// Customers". A goal of 0 shows no count.
const Task kServe{"Fast Food ", 3, " Customers", "Fast Food Customers"};
const Task kEarn{"Earn ", 200, "", "Earn"};
const Task kUnlockItems{"Unlock ", 3, " Pizza Items", "Pizza"};
const Task kUnlockPizza{"Unlock Pizza Station", 0, "", "Pizza Station"};
const Task kUpgrade{"Upgrade ", 1, " Station", "Station"};

// Marks items as owned from code 1 upwards until no more than the given number is left. The number
// must not be negative, since the loop ends when the count comes down to it.
void leavePizzaItems(SavedGame& save, int left) {
    for (ItemCode item = 1; itemsLeft(save, Station::Pizza) > left; ++item) {
        save.ownItem(Station::Pizza, item);
    }
}

class TaskList : public GameTest {
protected:
    void startWithTasks(const std::vector<Task>& tasks, const SaveEdit& edit = {}) {
        startWith([&](SavedGame& save) {
            // Set before the edit, so that the edit can build on the list.
            save.setTasks(tasks);
            if (edit) edit(save);
        });
    }

    std::string strip() { return player.awaitText("mcTask.txtTask"); }
};

TEST_F(TaskList, AReachedTaskPaysOnceWhateverHappensUnderItsBanner) {
    startWithTasks({kServe, kEarn});
    enter(Station::Food);
    saved().nrTaskComplete.set(3);
    leaveByMenu();
    EXPECT_EQ(player.clip("mcTaskComplet.txtTask").text(), "Fast Food 3/3 Customers");
    // Tapping home and asking for the check again while the banner is up must not pay a second
    // time.
    for (int i = 0; i < 8; ++i) {
        player.tap("btStopAll");
        lobby().tasks().verifyCompletTask();
        player.wait(200ms);
    }
    player.wait(4s);
    EXPECT_EQ(strip(), "Earn 0/200");  // the reward is not earnings
    // A new game's 2000 coins and the reward of 25.
    EXPECT_EQ(saved().punctaj.get(), 2025);
    EXPECT_EQ(saved().xp.get(), 25);
    EXPECT_FALSE(player.clip("mcTaskComplet").stageBounds().overlaps(kStage));
}

TEST_F(TaskList, PrizesCountAsEarningsAndAnEmptyListHidesTheStrip) {
    startWithTasks({kEarn});
    lobby().coins().actualizeazaBani(120);
    player.wait(1.1s);
    EXPECT_EQ(strip(), "Earn 120/200");
    EXPECT_EQ(vars()._nrCoins, 0);

    // The second prize brings the earnings to 240 of 200, which completes the only task.
    lobby().coins().actualizeazaBani(120);
    player.wait(5s);
    EXPECT_FALSE(player.shown("mcTask"));
    EXPECT_FALSE(saved().taskBol.get());

    enter(Station::Food);
    leaveByMenu();
    player.wait(3s);
    // 2000 at the start, two prizes of 120 and one reward of 25. The visit in between has paid
    // nothing more.
    EXPECT_EQ(saved().punctaj.get(), 2265);
    EXPECT_EQ(saved().xp.get(), 25);
}

TEST_F(TaskList, TheStripOpensTheShopListThatServesTheTask) {
    const std::pair<Task, const char*> cases[] = {
        {kUnlockItems, "cat_el_pizza"}, {kUnlockPizza, "cat_st_pizza"}, {kUpgrade, "cat_statii"}};
    for (const auto& [task, list] : cases) {
        startWithTasks({task});
        player.tap("mcTask");
        player.until(list);
    }
}

TEST_F(TaskList, OtherTasksOpenThePanel) {
    startWithTasks({kServe, kUnlockPizza}, [](SavedGame& save) { save.nrTaskComplete.set(2); });
    player.tap("mcTask");
    EXPECT_EQ(player.clip("task_0.txtTask").text(), "Fast Food 2/3 Customers");
    EXPECT_EQ(player.clip("task_1.txtTask").text(), "Unlock Pizza Station");
    EXPECT_FALSE(player.shown("task_2"));

    player.wait(1.1s);
    player.tap("taskMc.btX");
    press("mcTask");
    EXPECT_TRUE(player.shown("taskMc"));
}

TEST_F(TaskList, AnItemTaskAsksForNoMoreThanIsLeft) {
    // The task asks for 3 items but only 2 can still be bought, so its goal drops to 2. With none
    // left, both item tasks are passed over and the next task shows.
    startWithTasks({kUnlockItems, kEarn}, [](SavedGame& save) { leavePizzaItems(save, 2); });
    EXPECT_EQ(strip(), "Unlock 0/2 Pizza Items");
    startWithTasks({kUnlockItems, kUnlockItems, kEarn}, [](SavedGame& save) { leavePizzaItems(save, 0); });
    EXPECT_EQ(strip(), "Earn 0/200");
}

TEST_F(TaskList, APurchaseStrikesOffTheTaskThatItMakesPointless) {
    startWithTasks({kServe, kUnlockPizza, kUpgrade, kUnlockItems, kUpgrade, kUnlockItems});
    verifyElemShopClass(vars(), ShopPage::levels(Station::Pizza));
    // With 4 items left, tasks for 3 items still stand, so only the station task goes.
    leavePizzaItems(saved(), 4);
    verifyElemShopClass(vars(), ShopPage::items(Station::Pizza));
    EXPECT_THAT(saved().tasks(), ElementsAre(kServe, kUpgrade, kUnlockItems, kUpgrade, kUnlockItems));

    // Now no station can be upgraded and 3 items are left. Each check strikes off one of the two
    // matching tasks, not both.
    unlockStations(saved(), kTopStationLevel);
    verifyElemShopClass(vars(), ShopPage::levels(Station::Food));
    leavePizzaItems(saved(), 3);
    verifyElemShopClass(vars(), ShopPage::items(Station::Pizza));
    EXPECT_THAT(saved().tasks(), ElementsAre(kServe, kUpgrade, kUnlockItems));
    EXPECT_EQ(saved().nrTaskComplete.get(), 0);
}

}  // namespace
}  // namespace zest
