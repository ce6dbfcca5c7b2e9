#pragma once

#include <string>

namespace zest {

// Each line goes to the standard error stream, and into a message box as well when that stream is not a
// terminal: a game started from a desktop menu has nowhere else to say it. Under CI, where nobody could
// close a box, there is none.

/// Why the game cannot start or go on.
void tellFault(const std::string& line);

/// What the player loses, though the game goes on.
void tellWarning(const std::string& line);

}  // namespace zest
