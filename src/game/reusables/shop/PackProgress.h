#pragma once

#include <string>

#include "game/reusables/VarClass.h"
#include "game/rules/VideoPacks.h"

namespace zest {

/// Writes what the pack pays on a card that offers it.
void showPackReward(Clip& card, const VideoPack& pack);

/// Such as "3/10 VIDEOS : WATCH VIDEO".
std::string packProgress(const SavedGame& saved, const VideoPack& pack);

/// Counts one watched video and saves. Says whether that completed the pack, which has then been paid out
/// and starts again.
bool countPackVideo(VarClass& vars, const VideoPack& pack);

}  // namespace zest
