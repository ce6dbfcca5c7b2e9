#pragma once

#include "engine/display/Clip.h"
#include "game/reusables/VarClass.h"
#include "game/reusables/ui/Buttons.h"

namespace zest {

/// Holds the shared record for `Main`, as a base so that it outlives the clips that use it.
struct SharedRecord {
    VarClass vars;
};

/// The launcher, which lives for the whole run. It loads the title and the more-games module, and owns the
/// back key, the exit popup and going to the background. Adding one to the runtime's game layer starts the
/// game.
class Main final : public SharedRecord, public Clip {
public:
    Main(Runtime& runtime, Services services, Settings settings);

private:
    void loadTitle();
    void loadMoreGames();
    void handleKeys();  // the back key
    void closeFer();    // fereastra: the window, here the exit popup
    void setInFront(bool inFront);

    Buttons _exitButtons{this, kClick};
};

}  // namespace zest
