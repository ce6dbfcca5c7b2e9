#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// What can lie over a level in play, one thing at a time: a question, which lets time run on, and the pause
/// menu and the chain from an unlock offer to the bank, which do not.
class Overlays final : public Owner {
public:
    struct Hooks {
        std::function<void(bool paused)> pause;
        Action itemBought;
        Action leave;
    };

    Overlays(Component& level, Clip& scene, Station station, Hooks hooks);

    bool open() const { return static_cast<bool>(_mcPop); }
    void close();

    /// Shows a popup with `btYes` and `btCancel` at once.
    void ask(std::string_view popup, Action onYes);
    void loadPopMenu();
    /// Opens the bank while nothing else is open.
    void openBank();
    /// Offers to unlock an item.
    void clickItem(ItemCode code);

private:
    /// Puts what `make` gives in the place of whatever is open, and holds the level still until it closes.
    /// What is open goes first, so that the stage stays dimmed from the one to the other.
    template <class Make>
    auto& showPaused(Make make) {
        if (_mcPop) _mcPop->remove();
        auto& popup = make();
        _mcPop = popup;
        _hooks.pause(true);
        return popup;
    }
    void wireAnswers(Clip& popup, Action onYes);
    void buyItems();
    void popCoins();
    void goShop();
    void closeShop();

    Component& _level;
    VarClass& _vars;
    Clip& _scene;
    Station _station;
    Hooks _hooks;
    Ref<Clip> _mcPop;  // what is open
    Job _bankWatch;
};

}  // namespace zest
