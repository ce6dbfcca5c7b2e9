/*
 * Builds the task list of a new player. The texts around the counter are only for display, while
 * the kind is compared letter for letter by the rules that count progress, so its wording must
 * agree with theirs.
 */
#include "game/rules/Task.h"

namespace zest {

// Order matters where a kind occurs more than once, since striking off a task takes the earliest
// match. "Unlock Pizza Station" has target 0, so its line shows no counter and one purchase
// completes it. Singular and plural kinds such as "Flower" and "Flowers" are separate entries that
// lead to the same shop page.
std::vector<Task> firstTasks() {
    return {
        {"Place ", 1, " Flower", "Flower"},
        {"Place ", 1, " Statue", "Statue"},
        {"Change ", 1, " Floor", "Floor"},
        {"Fast Food ", 3, " Customers", "Fast Food Customers"},
        {"Unlock ", 1, "  Fast Food Item", "Fast Food"},
        {"Unlock ", 2, " Fast Food Items", "Fast Food"},
        {"Fast Food ", 6, " Customers", "Fast Food Customers"},
        {"Unlock Pizza Station", 0, "", "Pizza Station"},
        {"Pizza ", 3, " Customers", "Pizza Customers"},
        {"Place ", 3, " Flowers", "Flowers"},
        {"Coffee Shop ", 3, " Customers", "Coffee Shop Customers"},
        {"Place ", 2, " Statue", "Statue"},
        {"Upgrade ", 1, " Station ", "Station"},
        {"Unlock ", 3, " Coffee Shop Items", "Coffee Shop"},
        {"Pizza ", 6, " Customers", "Pizza Customers"},
        {"Unlock ", 1, " Pizza Items", "Pizza"},
        {"Place ", 4, " Flowers", "Flowers"},
        {"Coffee Shop ", 6, " Customers", "Coffee Shop Customers"},
        {"Fast Food ", 9, " Customers", "Fast Food Customers"},
        {"Unlock ", 3, " Pizza Items", "Pizza"},
        {"Upgrade ", 1, " Station", "Station"},
        {"Fast Food ", 12, " Customers", "Fast Food Customers"},
        {"Coffee Shop ", 9, " Customers", "Coffee Shop Customers"},
        {"Upgrade ", 2, " Station", "Station"},
        {"Pizza ", 9, " Customers", "Pizza Customers"},
        {"Place ", 6, " Flowers", "Flowers"},
        {"Earn ", 200, "", "Earn"},
        {"Pizza ", 12, " Customers", "Pizza Customers"},
        {"Earn ", 400, "", "Earn"},
    };
}

}  // namespace zest
