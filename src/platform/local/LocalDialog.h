#pragma once

#include <string_view>

#include "engine/display/Clip.h"

namespace zest {

/// A screen that the device shows over the game. Any answer takes it away.
class LocalDialog : public Clip {
public:
    static LocalDialog& open(Runtime& runtime, std::string_view libraryName);

    using Clip::Clip;

    void answerOnClick(std::string_view button, Action answer);
    /// The same, for the button that the back key also stands for.
    void answerOnClickOrBack(std::string_view button, Action answer);

private:
    Action closing(Action answer);
};

}  // namespace zest
