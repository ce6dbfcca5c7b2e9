#pragma once

#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// A clip with game code behind it: a module's root, a screen or a popup. It reports to whoever made it by
/// dispatching a named event, and that owner removes it.
class Component : public Clip {
public:
    explicit Component(VarClass& vars) : Clip(vars.runtime), _vars(vars) {}
    /// The component is itself that library clip.
    Component(VarClass& vars, std::string_view libraryName) : Clip(vars.runtime, libraryName), _vars(vars) {}

    VarClass& vars() const { return _vars; }
    SavedGame& saved() const { return _vars.saved(); }
    Random& random() const { return runtime().random(); }

private:
    VarClass& _vars;
};

/// Plays an effect to its end, even if whoever started it goes. `Owner::playSound` is for those that must
/// not.
inline void playEffect(const Owner& source, std::string_view sound) {
    source.runtime().stage().playSound(sound);
}

}  // namespace zest
