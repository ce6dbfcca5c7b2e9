#pragma once

#include <string>

namespace zest {

// Each line goes to the standard error stream, and into a message box as well when that stream is not a
// terminal: a game started from a desktop menu has nowhere else to say it. Under CI, where nobody could
// close a box, there is none. The game waits until the player closes the box, and a box goes when the game
// does.

/// Why the game cannot start or go on.
void tellFault(const std::string& line);

/// What the player loses, though the game goes on.
void tellWarning(const std::string& line);

/// Closes the box that is up, if there is one, and any shown after it, as the game is asked to end. Safe in a
/// signal handler.
void closeShownBox();

}  // namespace zest
