/*
 * Makes one store agree with another on a fixed list of keys: each key is either overwritten with
 * the source's value or erased. Both stores are changed or read through their data alone, and
 * nothing is flushed here.
 */
#include "game/reusables/saved/MirroredKeys.h"

#include <nlohmann/json.hpp>

namespace zest {
namespace {

// The save server's record. Some of these the game only carries; "rateGame" stays on the device.
// clang-format off
constexpr const char* kMirroredKeys[] = {
    "xp", "level", "task1", "task2", "banTask", "nrElTask", "arrTipTask", "taskBol", "nrTask", "nrTaskComplete",
    "tipTask", "day", "spin", "scratch", "punctaj", "_firstBol", "pasTutorial", "levelStation", "blockS",
    "firstStatie", "arrValElem2", "arrValElem3", "arrValElem4", "arrValElem", "_arrPretDec", "_arrPretItems",
    "lifes", "unlimLifes", "_arrTimp", "_bolUpgrade", "upgradeStation", "_arrTimpTel", "_timpUpgrade",
    "_timpLife", "_timpLifeTel", "_timpShare", "bolLifes", "_timpLifeMin", "_timpLifeSec", "ads", "levelTigaie",
    "arrNrClientiStatie", "arrTimpAparitie", "daySpin", "timeSpin", "wheel", "freeSpin", "nrSpin", "crates",
    "freeCrates", "nrCrates", "timeCrates", "nrOpen", "email", "_arrVideoPackOwned"};
// clang-format on

}  // namespace

void copyMirroredKeys(Store& from, Store& to) {
    const Json& source = from.data();
    for (const char* key : kMirroredKeys) {
        const auto value = source.find(key);
        // A key that holds null counts as missing, so null is not passed on. With "xp" null in the
        // source and 120 in the target, the target's "xp" is erased, not kept.
        if (value == source.end() || value->is_null()) {
            to.data().erase(key);
        } else {
            to.data()[key] = *value;
        }
    }
}

}  // namespace zest
