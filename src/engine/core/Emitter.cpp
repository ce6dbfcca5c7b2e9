/*
 * Keeps listeners in the order of attaching and calls those whose owner still stands. Calls run on
 * a copied list, so handlers may change the real one. A listener is therefore also marked as
 * detached, which the copy can see.
 */
#include "engine/core/Emitter.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace zest {

void Emitter::dispatch(std::string_view event) {
    Event dispatched{.name = event};
    notify(dispatched);
}

bool Emitter::isListenedTo(std::string_view event) const {
    return std::ranges::any_of(_listeners, [event](const auto& listener) {
        return listener->event == event && listener->tie.holds();
    });
}

void Emitter::notify(Event& event) {
    // Handlers attach and detach freely, so go by the list as it is now.
    std::vector<std::shared_ptr<Listener>> due;
    for (const auto& listener : _listeners) {
        if (listener->event == event.name) due.push_back(listener);
    }
    Runtime& app = runtime();
    // Both tests are made just before each call, because an earlier handler may have detached this
    // listener or ended its owner. An exception stays inside the guard, and the next listener
    // still gets its turn.
    for (const auto& listener : due) {
        if (listener->attached && listener->tie.holds()) app.guard([&] { listener->handler(event); });
    }
}

void Emitter::attach(Tie tie, std::string_view event, Handler handler) {
    // Replacing a handler moves it to the end of the calling order.
    detach(*tie.life, event);
    _listeners.push_back(
        std::make_shared<Listener>(Listener{std::move(tie), std::string(event), std::move(handler)}));
}

void Emitter::detach(const Life& owner, std::string_view event) {
    for (const auto& listener : _listeners) {
        if (listener->tie.life.get() == &owner && listener->event == event) listener->attached = false;
    }
    // Sweeps out lapsed listeners of other owners too, whatever their event.
    std::erase_if(_listeners,
                  [](const auto& listener) { return !listener->attached || !listener->tie.holds(); });
}

}  // namespace zest
