#pragma once

#include "game/reusables/minigames/frame/BonusGame.h"
#include "game/reusables/ui/Buttons.h"

namespace zest {

/// The games menu, which offers the two ticket games and the four levelled ones. Reports `kSelectGames` or
/// `kClosePop`.
class gamesClass final : public Component {
public:
    static constexpr std::string_view kSelectGames = "selectGames";

    explicit gamesClass(VarClass& vars);

    /// After `kSelectGames`: puts the chosen game on top of `parent`, not yet started.
    BonusGame& addChosenGame(Clip& parent) const;

private:
    void showTickets(int button, int count);

    Buttons _buttons{this, kClick};
    int _chosen = 0;
};

}  // namespace zest
