/*
 * Starts the music and applies the stored switches straight after, so that music which was
 * switched off is paused from the start.
 */
#include "game/reusables/playSoundB.h"

#include "engine/Runtime.h"

namespace zest {
namespace {

enum class ToggleFrame { On = 1, Off };

}  // namespace

playSoundB::playSoundB(Owner* parent, VarClass& vars, std::string_view music, Clip& toggle)
    : Owner(parent), _vars(vars), _mcB(toggle) {
    runtime().platform().audio.playMusic(runtime().library().sound(music));
    obeySwitches();
}

void playSoundB::toggle() {
    // Swaps 0 and 1. The effects then copy the music's switch, so if the two differed before, they
    // agree from here on.
    _vars._vol = 1 - _vars._vol;
    _vars._volE = _vars._vol;
    _vars._gamePlay._vol.set(_vars._vol);
    _vars._gamePlay._volE.set(_vars._volE);
    obeySwitches();
}

void playSoundB::obeySwitches() {
    Audio& audio = runtime().platform().audio;
    audio.setMusicPaused(_vars._vol == 0);
    audio.setEffectsVolume(_vars._volE);
    _mcB.showFrame(_vars._vol == 1 ? ToggleFrame::On : ToggleFrame::Off);
}

}  // namespace zest
