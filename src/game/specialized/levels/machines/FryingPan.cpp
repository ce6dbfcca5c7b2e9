/*
 * Fries one food at a time and hands it to the plate or the bin. A drop fills `_food` and starts
 * `_bar`, at once or after an egg has cracked, and the bar reports heat back through `showHeat`.
 * Taking the food out halts the bar, and `empty` makes the pan ready for the next one.
 */
#include "game/specialized/levels/machines/FryingPan.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr int kUpgradedPan = 2;
constexpr Duration kUpgradedCooking = 7.5s;

}  // namespace

// `_bar` is built before `_sizzle`, which `showHeat` uses, so the bar must not call its heat
// callback while it is being constructed.
FryingPan::FryingPan(levelStationAs& level, ItemGroup items, const Clip& plate, Action onPlate)
    : Owner(&level.playTime()),
      _level(level),
      _items(items),
      _plate(plate),
      _onPlate(std::move(onPlate)),
      _pan(level.scene()["mcTigaie"]),
      _food(level.scene()["mcDropTigaie"]),
      _stopButton(level.scene()["btStop"]),
      _upgradeButton(level.scene()["btUpgrade"]),
      _bar(level, [this](bool on) { showHeat(on); }) {
    _bar.wireStopButton(_stopButton);
    // While an egg is cracking the bar is still empty, so the food cannot be picked up until it
    // fries.
    const Condition inPan = [this] { return _bar.cooking() || _bar.halted(); };
    level.wireWhile(inPan, _food, [this] { dragElemTigaie(); });
    level.wire(_upgradeButton, [this] { _level.ask("popUpgrade", [this] { upgradeTigaie(); }); });
    showUpgrade();
}

DropRule FryingPan::dropRule(ItemCode code) {
    return {_pan, [this, code] { fryItem(code); }};
}

DropRule FryingPan::eggDropRule(ItemCode code) {
    return {_pan, [this, code] { crackEgg(code); }};
}

void FryingPan::empty() {
    _bar.clear();
    _food.setVisible(false);
    _food.showFrame(1);
    _food["mc"].showFrame(lookOf(Doneness::Fresh));
    _stopButton.setVisible(false);
    _level.shelf().setUsed(_items, false);
}

void FryingPan::stop() {
    _bar.halt();
    _stopButton.setVisible(false);
}

TutorialSteps FryingPan::tutorialSteps(ItemCode code) const {
    return {TutorialStep::drag(_level.shelf()[code], _pan), _bar.waitStep(), TutorialStep::press(_stopButton),
            TutorialStep::drag(_food, _plate)};
}

void FryingPan::putIn(ItemCode code) {
    fillSlot(_food, _items.numberOf(code));
    // All the pan's items are marked used until `empty`, since there is room for one food.
    if (!_level.inTutorial()) _level.shelf().setUsed(_items, true);
}

void FryingPan::fryItem(ItemCode code) {
    putIn(code);
    fry(_food["mc"]);
}

void FryingPan::crackEgg(ItemCode code) {
    putIn(code);
    Clip& egg = _food["mc"];
    // The outer clip plays the cracking, and the `mc` inside it then shows the four cooking looks.
    _level.playOnce(egg, "finalAnimOu", [this, &egg] { fry(egg["mc"]); });
}

void FryingPan::fry(Clip& looks) {
    _stopButton.setVisible(true);
    _bar.start(looks, lookOf(Doneness::Fresh), upgraded() ? kUpgradedCooking : CookingBar::kFullCooking);
}

void FryingPan::showHeat(bool on) {
    // Cancelled first, so that a repeated report of heat does not lay one sizzle over another.
    _sizzle.cancel();
    if (on) _sizzle = playSound(sound::kSizzle);
    showPlaying(_food["mcFum"], on);
    showPlaying(_level.scene()["mcFlames"], on);
    if (_level.inTutorial()) _stopButton.setVisible(on);
    showUpgrade();
}

void FryingPan::dragElemTigaie() {
    // Halted before the carry, so the doneness is fixed while the food is in the hand. If no drop
    // empties the pan, the food stays there halted.
    _bar.halt();
    _level.carry(_food, {_level.binRule([this] { empty(); }), {_plate, _onPlate}});
}

void FryingPan::upgradeTigaie() {
    _level.watchVideo([this] {
        // Saved only once the video has been watched. A cooking already halted keeps its length,
        // and the next one takes 7.5 s instead of 10 s.
        _level.saved().levelTigaie.set(kUpgradedPan);
        _level.saved().flush();
        showUpgrade();
    });
}

void FryingPan::showUpgrade() {
    // Must come first: `upgraded()` reads the level back from the frame set here.
    _pan.showFrame(_level.saved().levelTigaie.get());
    _upgradeButton.setVisible(!upgraded() && !_bar.cooking());
}

bool FryingPan::upgraded() const {
    return _pan.frame() == kUpgradedPan;
}

}  // namespace zest
