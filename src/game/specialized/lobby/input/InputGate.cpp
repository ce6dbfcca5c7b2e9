/*
 * Answers, at each press, whether a control may act. The gate keeps weak pointers to the terms
 * that its holds own, so releasing or destroying a hold lifts it without a call back here.
 */
#include "game/specialized/lobby/input/InputGate.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {

InputHold InputGate::hold(std::optional<Control> spared) {
    std::erase_if(_holds, [](const auto& terms) { return terms.expired(); });
    InputHold hold;
    hold._terms = std::make_shared<const InputHold::Terms>(InputHold::Terms{spared});
    _holds.push_back(hold._terms);
    return hold;
}

bool InputGate::allows(Control control) const {
    const auto blocks = [control](const auto& hold) {
        const auto terms = hold.lock();
        // An empty spared differs from every control. With one hold sparing MapDrag and another
        // sparing nothing, MapDrag is blocked too.
        return terms && terms->spared != control;
    };
    return std::ranges::none_of(_holds, blocks) && lobby().tutorial().allows(control);
}

Handler InputGate::guard(Control control, Handler handler) const {
    return [this, control, handler = std::move(handler)](Event& event) {
        if (allows(control)) handler(event);
    };
}

void InputGate::wire(Control control, Clip& clip, std::string_view event, Handler handler) {
    on(clip, event, guard(control, std::move(handler)));
}

}  // namespace zest
