/*
 * Counts the videos watched towards each pack and pays the pack out when the count reaches its
 * target.
 */
#include "game/reusables/shop/PackProgress.h"

#include "engine/display/Clip.h"
#include "game/reusables/ui/Texts.h"

namespace zest {
namespace {

void payOut(VarClass& vars, const VideoPack& pack) {
    SavedGame& saved = vars.saved();
    addCoins(vars, pack.coins);
    saved.xp.add(pack.xp);
    if (pack.endsAdvertBreaks) saved.ads.set(false);
    vars._valXP = pack.xp;
    vars._doubledXP = 0;
}

}  // namespace

void showPackReward(Clip& card, const VideoPack& pack) {
    card["txtPackCoins"].setText(pack.coins);
    card["txtPackXP"].setText(xpText(pack.xp));
}

std::string packProgress(const SavedGame& saved, const VideoPack& pack) {
    return std::to_string(saved._arrVideoPackOwned.get(pack.index)) + "/" + std::to_string(pack.videos) +
           " VIDEOS : WATCH VIDEO";
}

bool countPackVideo(VarClass& vars, const VideoPack& pack) {
    IntListField& counts = vars.saved()._arrVideoPackOwned;
    // For a pack of 10, a stored 3 becomes 4, while a stored 9 makes 10, completes the pack and is
    // stored as 0.
    const int watched = counts.get(pack.index) + 1;
    const bool complete = watched >= pack.videos;
    counts.set(pack.index, complete ? 0 : watched);
    if (complete) payOut(vars, pack);
    // Saving comes last, so the restarted count and the payout go into the same save.
    saveGame(vars);
    return complete;
}

}  // namespace zest
