#pragma once

#include <optional>
#include <vector>

#include "game/specialized/levels/frame/LevelGate.h"

namespace zest {

/// What happens when a carried thing is let go over `onto`, provided that `when` holds then.
struct DropRule {
    const Clip& onto;
    Action land;
    Condition when;
};

/// The first rule that matches acts.
using DropRules = std::vector<DropRule>;

/// The part of a clip that counts in a drop: its child `mcHit` if it has one.
const Clip& hitArea(const Clip& clip);

/// Carries one clip at a time under the pointer. However a carry ends, the clip is first put back at its
/// place and depth; only then does a drop rule act, so a miss and a pause need no code of their own.
class Carrier final : public Owner {
public:
    /// Only targets that `admits` lets through count. `onDrop` hears whether a rule has taken each drop.
    Carrier(Owner* parent, std::function<bool(const Clip& target)> admits,
            std::function<void(bool landed)> onDrop);

    bool carrying() const { return _carry.has_value(); }

    /// `onReturn` undoes whatever the pick-up changed besides; it runs before any rule does.
    void carry(Clip& thing, DropRules rules, Action onReturn = {});
    /// Ends the carry, if there is one, as a drop on no target would.
    void putBack();

private:
    struct Carry {
        Clip* thing;
        Point home;
        int depth;
        DropRules rules;
        Action onReturn;
    };

    void dropElement();
    Action landingHere() const;

    std::function<bool(const Clip&)> _admits;
    std::function<void(bool)> _onDrop;
    std::optional<Carry> _carry;
};

}  // namespace zest
