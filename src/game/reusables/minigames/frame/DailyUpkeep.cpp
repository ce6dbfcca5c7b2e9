#include "game/reusables/minigames/frame/DailyUpkeep.h"

#include "game/reusables/minigames/frame/PrizePeriod.h"

namespace zest {

void upkeepBonusGames(SavedGame& saved, Date now) {
    PrizePeriod::ofWheel(saved).lightIfOver(now);
    PrizePeriod::ofCrates(saved).lightIfOver(now);

    // Tickets do not add up: those left over from another day are lost.
    const int today = dayOfMonth(now);
    if (saved.day.get() == today) return;
    saved.day.set(today);
    saved.spin.reset();
    saved.scratch.reset();
}

}  // namespace zest
