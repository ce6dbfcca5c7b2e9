#pragma once

#include "game/ShopMc.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// One visit to the shop. It fills the panel and answers presses on it, but takes no coins: a priced choice
/// is left in `VarClass` and handed over with `kCloseShop`, and the owner, who also moves the panel, calls
/// `puneValoriShop` if the player confirms it. Only video packs and floors already owned act at once.
class shopClass final : public Component {
public:
    shopClass(VarClass& vars, const Clip& lobbyRoot, const ShopPage& page = {});

    /// Arms as much of the tabs, back and close as the moment allows.
    void enableShop();

    /// Over a level it shows the bank, and in the tutorial the step's list, whatever `wanted` says.
    void openOn(const ShopPage& wanted);

    const ShopPage& page() const { return _page; }
    /// Whether the choice handed over is to be had for a video.
    bool choiceIsByVideo() const;
    /// "Put the values": records the choice handed over as bought.
    void puneValoriShop();

private:
    bool inTutorial() const { return saved().inFirstRun(); }
    bool overLevel() const { return vars()._modul != VarClass::kInLobby; }
    ShopPage openingPage(const ShopPage& wanted) const;

    void show(const ShopPage& page);
    void drawEntries();
    bool isTap(const Event& release) const;

    void pick(int entry);
    void pickGoods(int entry);
    void handOver();
    void layFloor(int design);
    void watchVideoFor(int entry);

    ShopMc _panel;
    ShopPage _page;
    Owner _entries{this};
    Duration _timpD{};  // time of the latest press on the panel
};

}  // namespace zest
