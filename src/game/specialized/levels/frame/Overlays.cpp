/*
 * Shows popups over the level and keeps the current one in `_mcPop`. Those opened through
 * `showPaused` replace whatever is open and pause the level, while a question from `ask` does not.
 * An item offer can lead to the coin popup and on to the bank without a resume in between; `close`
 * ends the chain and resumes play.
 */
#include "game/specialized/levels/frame/Overlays.h"

#include "game/reusables/animXPClass.h"
#include "game/reusables/buyCoinsClass.h"
#include "game/reusables/buyItemsClass.h"
#include "game/reusables/buyItemsVideoClass.h"
#include "game/reusables/shopClass.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/ui/Outpost.h"

namespace zest {

Overlays::Overlays(Component& level, Clip& scene, Station station, Hooks hooks)
    : Owner(&level),
      _level(level),
      _vars(level.vars()),
      _scene(scene),
      _station(station),
      _hooks(std::move(hooks)) {}

// Sends `pause(false)` even after a question, which never paused, so the hook must accept a resume
// without a pause before it.
void Overlays::close() {
    if (_mcPop) _mcPop->remove();
    _hooks.pause(false);
}

void Overlays::ask(std::string_view popup, Action onYes) {
    _mcPop = _scene.add(popup);
    _mcPop->setPosition(Point{} - _scene.position());  // it is laid out for the stage
    wireAnswers(*_mcPop, std::move(onYes));
}

void Overlays::loadPopMenu() {
    if (open() || _vars.saved().inFirstRun()) return;
    showPaused([this]() -> auto& { return fadeIn(outpostOf(_level, _vars._mcRoot->add("popMenuLobby"))); });
    wireAnswers(*_mcPop, _hooks.leave);
}

// The check for an open popup is made here and not in `goShop`, which the coin popup calls while
// it is still open itself.
void Overlays::openBank() {
    if (open() || _vars.saved().inFirstRun()) return;
    goShop();
}

void Overlays::clickItem(ItemCode code) {
    // The first guided run needs its coins, and its bank has no way out.
    if (_vars.saved().inFirstRun()) return;

    // A video item is offered for a video only while `_videoBol` is set; otherwise it gets the
    // same popup as a coin item.
    const bool forVideo = _vars.saved().itemPrice(_station, code).video() && _vars._videoBol;
    showPaused([this, forVideo, code]() -> Clip& {
        if (forVideo) return _level.add<buyItemsVideoClass>(_vars, _station, code);
        return _level.add<buyItemsClass>(_vars, _station, code);
    });
    on(*_mcPop, kClosePop, [this] { close(); });
    on(*_mcPop, kBuyItems, [this] { buyItems(); });
    on(*_mcPop, kPopCoins, [this] { popCoins(); });
}

void Overlays::wireAnswers(Clip& popup, Action onYes) {
    on(popup["btCancel"], kPress, [this] { close(); });
    on(popup["btYes"], kPress, [this, onYes = std::move(onYes)] {
        // Closing comes first, so that a popup opened by `onYes` is not the one removed.
        close();
        onYes();
    });
}

void Overlays::buyItems() {
    close();
    _hooks.itemBought();
}

void Overlays::popCoins() {
    showPaused([this]() -> auto& { return _level.add<buyCoinsClass>(_vars); });
    on(*_mcPop, kClosePop, [this] { close(); });
    on(*_mcPop, kBuyCoins, [this] { goShop(); });
}

void Overlays::goShop() {
    Clip& root = *_vars._mcRoot;
    ShopMc(root).slideIn();
    // Slides the bank back out if the level goes away while it is open. The action captures only
    // `root`, as this object may be gone by then.
    _bankWatch = whenGone(_level, root, [&root] { ShopMc(root).slideOut(); });

    // The return type is spelled out so that `showPaused` hands back a `shopClass`, on which
    // `enableShop` can be called.
    auto& shop = showPaused([this, &root]() -> shopClass& { return _scene.add<shopClass>(_vars, root); });
    shop.enableShop();
    on(shop, kCloseShop, [this] { closeShop(); });
    on(shop, kCoinsXP, [this] { animXPClass::play(*this, _vars); });
}

void Overlays::closeShop() {
    // Cancelled first, because the slide out is done here and must not be left to the watch as
    // well.
    _bankWatch.cancel();
    ShopMc(*_vars._mcRoot).slideOut();
    _vars._bolShop = false;
    close();
}

}  // namespace zest
