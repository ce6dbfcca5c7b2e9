#include "game/specialized/levels/frame/Overlays.h"

#include "game/reusables/animXPClass.h"
#include "game/reusables/buyCoinsClass.h"
#include "game/reusables/buyItemsClass.h"
#include "game/reusables/buyItemsVideoClass.h"
#include "game/reusables/shopClass.h"
#include "game/specialized/levels/frame/Outpost.h"

namespace zest {
namespace {

constexpr double kShopOpenY = 480;
constexpr double kShopClosedY = 1150;
constexpr Duration kShopSlide = 0.5s;

}  // namespace

Overlays::Overlays(Component& level, Clip& scene, Station station, Hooks hooks)
    : Owner(&level),
      _level(level),
      _vars(level.vars()),
      _scene(scene),
      _station(station),
      _hooks(std::move(hooks)) {}

void Overlays::close() {
    if (_mcPop) _mcPop->remove();
    _hooks.pause(false);
}

void Overlays::ask(std::string_view popup, Action onYes) {
    _mcPop = _scene.add(popup);
    _mcPop->setPosition(Point{} - _scene.position());
    wireAnswers(*_mcPop, std::move(onYes));
}

void Overlays::loadPopMenu() {
    if (open() || _vars.saved()._firstBol.get()) return;
    showPaused(fadeIn(outpostOf(_level, _vars._mcRoot->add("popMenuLobby"))));
    wireAnswers(*_mcPop, _hooks.leave);
}

void Overlays::clickItem(ItemCode code) {
    // The first guided run needs its coins, and its bank has no way out.
    if (_vars.saved()._firstBol.get()) return;

    if (_vars.saved().itemPrice(_station, code).video() && _vars._videoBol) {
        showPaused(_level.add<buyItemsVideoClass>(_vars, _station, code));
    } else {
        showPaused(_level.add<buyItemsClass>(_vars, _station, code));
    }
    on(*_mcPop, "closePop", [this] { close(); });
    on(*_mcPop, "buyItems", [this] { buyItems(); });
    on(*_mcPop, "popCoins", [this] { popCoins(); });
}

void Overlays::showPaused(Clip& popup) {
    if (_mcPop) _mcPop->remove();
    _mcPop = popup;
    _hooks.pause(true);
}

void Overlays::wireAnswers(Clip& popup, Action onYes) {
    on(popup["btCancel"], kPress, [this] { close(); });
    on(popup["btYes"], kPress, [this, onYes = std::move(onYes)] {
        close();
        onYes();
    });
}

void Overlays::buyItems() {
    close();
    showCoins(_vars);
    _hooks.itemBought();
}

void Overlays::popCoins() {
    showPaused(_level.add<buyCoinsClass>(_vars));
    on(*_mcPop, "closePop", [this] { close(); });
    on(*_mcPop, "buyCoins", [this] { goShop(); });
}

void Overlays::goShop() {
    Clip& panel = (*_vars._mcRoot)["mcShop"];
    tween(panel, {.y = kShopOpenY}, kShopSlide);
    _bankWatch = whenGone(_level, panel, [&panel] { panel.setY(kShopClosedY); });

    auto& shop = _scene.add<shopClass>(_vars, *_vars._mcRoot);
    showPaused(shop);
    shop.enableShop();
    on(shop, "closeShop", [this] { closeShop(); });
    on(shop, "coinsXP", [this] { animXPPuncte(); });
}

void Overlays::closeShop() {
    Clip& panel = (*_vars._mcRoot)["mcShop"];
    _bankWatch.cancel();
    panel.tween(panel, {.y = kShopClosedY}, kShopSlide);
    _vars._bolShop = false;
    close();
}

void Overlays::animXPPuncte() {
    Clip& animation = outpostOf(_level, _vars._mcRoot->add<animXPClass>(_vars, *_vars._mcRoot));
    for (const std::string_view end : {"finalAnimPunctaj", "finalAnimLevelUp"}) {
        on(animation, end, [&animation] { animation.remove(); });
    }
}

}  // namespace zest
