#pragma once

#include "game/reusables/saved/Fields.h"

namespace zest {

/// What this device remembers whoever plays: the guest, the sound switches and the Facebook login.
struct DeviceProfile {
    explicit DeviceProfile(Stores& stores) : store(stores.open("gamePlayTime")) {}

    Store& store;

    TextField _guest{store, "_guest"};  // unset until somebody has played as the guest
    IntField _vol{store, "_vol", {.fallback = 1, .most = 1}};
    IntField _volE{store, "_volE", {.fallback = 1, .most = 1}};
    FlagField bolGuest{store, "bolGuest", false};  // the guest has played since the last data choice
    FlagField logFB{store, "logFB", false};
    TextField idFB{store, "idFB"};
    TextField nameLog{store, "nameLog"};
    TextField email{store, "email"};
    /// The account whose game on this device was started from nothing while its server copy could not be
    /// read.
    TextField begunBlind{store, "begunBlind"};
};

}  // namespace zest
