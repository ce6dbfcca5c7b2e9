#pragma once

#include <map>

#include "game/reusables/ui/PausableLevel.h"
#include "game/rules/orders/OrderDraw.h"
#include "game/specialized/levels/frame/Carrier.h"
#include "game/specialized/levels/frame/Checkout.h"
#include "game/specialized/levels/frame/Overlays.h"
#include "game/specialized/levels/frame/Patience.h"
#include "game/specialized/levels/frame/Shelf.h"
#include "game/specialized/levels/frame/Slots.h"
#include "game/specialized/levels/frame/StationTutorial.h"

namespace zest {

/// One customer at one station: all that the ten stations share.
///
/// A station wires its controls in its constructor and fills in the private hooks below. It never arms or
/// disarms anything, and never asks whether the level is paused or stopped: presses pass one gate, a carry
/// puts its clip back by itself, and whatever waits on `playTime` or `machineTime` ends with the level.
class levelStationAs : public PausableLevel {
public:
    void startLevel();
    void stopLevel();
    void loadPopMenu() override;
    void openBank() override;

    // What a station and its machines work with.

    Clip& scene() const { return _root; }
    const Shelf& shelf() const { return _shelf; }
    const ItemCodes& order() const { return vars()._arrReteta; }
    bool inTutorial() const { return _bolTutorial; }

    /// For jobs and listeners that end when the level stops.
    Owner& playTime() { return _playTime; }
    /// For those that also halt while it is paused.
    Owner& machineTime() { return _machineTime; }

    /// A press on `control` runs `action`, whenever the level takes input.
    void wire(Clip& control, Action action);
    /// The same, but only while `applies` holds.
    void wireWhile(Condition applies, Clip& control, Action action);
    /// A press on this shelf item, once it is owned, runs `action` in place of picking it up.
    void wireItem(ItemCode code, Action action);
    /// `dish` can be carried to the bin, which runs `reset` and lays the shelf out again.
    void wireToBin(Clip& dish, Action reset);

    /// Carries a clip of the scene itself. See `Carrier::carry`.
    void carry(Clip& thing, DropRules rules, Action onReturn = {});
    DropRule binRule(Action throwAway) const;

    /// Pours a shelf item at `mcPourSpot`, with input off until it has run.
    void pour(ItemCode code, Action onEnd = {}, Frame from = 1);
    /// Plays a one-shot clip until it dispatches `endEvent`.
    void playOnce(Clip& clip, std::string_view endEvent, Action onEnd, Frame from = 1);
    /// The same, with input off meanwhile.
    void playAlone(Clip& clip, std::string_view endEvent, Action onEnd, Frame from = 1);

    /// Asks a question over the scene, while time runs on.
    void ask(std::string_view popup, Action onYes) { _overlays.ask(popup, std::move(onYes)); }
    void loadPopReplace(Action onYes) { ask("popReplaceFood", std::move(onYes)); }
    void loadPopReset(Action onYes) { ask("popResetFood", std::move(onYes)); }
    /// Runs `place` at once, or after the replace confirmation if its place is `taken`.
    void replaceIf(bool taken, Action place);
    /// Shows a rewarded video, if one is loaded, while time runs on.
    void watchVideo(Action onWatched);

    /// Has no effect in the tutorial, which shows Done as its own last step.
    void showDone(bool shown);

protected:
    struct ServedDish {
        ItemCodes codes;
        bool cooked = true;  // false if what should be cooked on it is raw, burnt or missing
    };

    levelStationAs(VarClass& vars, Station station, OrderRule drawOrder);

    /// Serves the dish, as Done does. The order check opens after `wait`, and `onChecked` runs as it closes.
    void doneLevel(Duration wait = {}, Action onChecked = {});

    /// One tutorial step for each of these shelf items, which drags it to `target`.
    TutorialSteps dragEach(const ItemCodes& codes, const Clip& target) const;

private:
    virtual void showOrder(Clip& ticket) = 0;
    /// Where a carried shelf item may land.
    virtual DropRules dropRules(ItemCode code) = 0;
    /// Whether an item's place on the shelf is empty while it is carried or poured.
    virtual bool leavesShelf(ItemCode) const { return false; }
    /// Whether a shelf item, locked or owned, responds now.
    virtual bool offersItem(ItemCode) const { return true; }
    /// All steps but the last, which is Done.
    virtual TutorialSteps tutorialSteps() = 0;
    /// Switches the machines off and hides the dish.
    virtual void stopStation() = 0;
    /// Tells what is served, and leaves its snapshot in `VarClass`.
    virtual ServedDish collectDish() = 0;

    StationTutorial::Hand hand() const;
    void pressItem(ItemCode code);
    void downItem(ItemCode code);  // picks it up
    void loadTutorial();
    void setLevelPaused(bool paused);
    void leave();           // through the menu
    void finalTimpGatit();  // the patience has run out

    Station _station;
    OrderRule _drawOrder;
    Clip& _root;
    Clip& _proxy;  // stands in for the shelf item that is carried or poured
    bool _bolTutorial;
    bool _stopped = false;
    bool _busy = false;  // a pour or a video keeps input off
    std::map<ItemCode, Action> _itemActions;

    Owner _playTime{this};
    Owner _machineTime{&_playTime};
    Shelf _shelf;
    Patience _patience;
    StationTutorial _tutorial;
    LevelGate _gate;
    Carrier _carrier;
    Overlays _overlays;
    Checkout _checkout;
};

}  // namespace zest
