#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Owner.h"

namespace zest {

/// An owner that others can listen to: a clip, or a service that stands outside the display tree.
class Emitter : public Owner {
public:
    using Owner::Owner;

    /// Calls the listeners at once, in the order in which they were attached.
    virtual void dispatch(std::string_view event);

    bool isListenedTo(std::string_view event) const;

protected:
    void notify(Event& event);

private:
    friend class Owner;

    struct Listener {
        Tie tie;
        std::string event;
        Handler handler;
        bool attached = true;
    };

    void attach(Tie tie, std::string_view event, Handler handler);
    void detach(const Life& owner, std::string_view event);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace zest
