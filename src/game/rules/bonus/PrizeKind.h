#pragma once

namespace zest {

/// What a game of the games menu can pay. The values are the frames of the win popups' picture.
enum class PrizeKind { ScratchCards = 1, Coins };

}  // namespace zest
