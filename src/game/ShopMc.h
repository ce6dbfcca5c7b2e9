#pragma once

#include <array>

#include "engine/display/ScrollPane.h"
#include "game/rules/Shop.h"

namespace zest {

/// A handle on the shop's panel, which lies on the lobby's root for the whole run. The panel takes presses
/// only while it stands still on the stage, so nothing can be chosen in it behind a pending choice.
class ShopMc {
public:
    static constexpr double kOpenY = 480;
    static constexpr std::array kCategories{ShopCategory::Decorations, ShopCategory::Stations,
                                            ShopCategory::Items, ShopCategory::Bank};

    explicit ShopMc(const Clip& lobbyRoot) : _clip(lobbyRoot["mcShop"]) {}

    Clip& clip() const { return _clip; }
    ScrollPane& pane() const { return ScrollPane::of(_clip["scrollMc"]); }
    Clip& tab(ShopCategory category) const;

    /// Whether any of it is on the stage.
    bool isOpen() const { return _clip.stageBounds().overlaps(kStage); }

    void selectTab(ShopCategory selected);
    void slideIn(double y = kOpenY);
    void slideOut();

private:
    Clip& _clip;
};

}  // namespace zest
