/*
 * Stamps whatever an owner starts with a tie: its shared life and a serial number. Jobs go to the
 * scheduler and listeners to their source, and both are judged by that tie. Ending or cancelling
 * therefore just changes the life, and no list of work is kept here.
 */
#include "engine/core/Owner.h"

#include "engine/Runtime.h"
#include "engine/core/Emitter.h"
#include "engine/time/Waits.h"

namespace zest {

Owner::Owner(Runtime& runtime) : _runtime(runtime) {}

// Nesting the life under the parent's makes the parent's end, pause and cancelling count here too.
Owner::Owner(Owner* parent) : _runtime(parent->_runtime) {
    nestIn(*parent);
}

Owner::~Owner() {
    // The ties share the life, so they can still ask it after the owner is destroyed, and learn
    // that it has ended.
    endLife();
}

void Owner::on(Emitter& source, std::string_view event, Handler handler) {
    source.attach(tie(), event, std::move(handler));
}

void Owner::off(Emitter& source, std::string_view event) {
    // Matches by the life itself, so handlers of nested owners stay attached.
    source.detach(*_life, event);
}

Job Owner::after(Duration delay, Action action) {
    return start(makeTimer(delay, Repeat::No, std::move(action)));
}

Job Owner::every(Duration period, Action action) {
    return start(makeTimer(period, Repeat::Yes, std::move(action)));
}

Job Owner::tween(Clip& clip, const TweenGoal& goal, Duration length, TweenOptions options) {
    return start(makeTween(clip, goal, length, std::move(options)));
}

Job Owner::playSound(std::string_view name, Action onEnd) {
    return start(makePlayback(_runtime.platform().audio, _runtime.library().sound(name), std::move(onEnd)));
}

Job Owner::request(const HttpRequest& request,
                   std::function<void(const std::optional<std::string>&)> onReply) {
    return start(makeRequest(_runtime.platform().http, request, std::move(onReply)));
}

Job Owner::loadModule(std::string_view name, std::function<void(double)> onProgress, Action onLoaded) {
    return start(makeModuleLoad(_runtime, name, std::move(onProgress), std::move(onLoaded)));
}

void Owner::cancelAll() {
    // A tie holds while its serial is above this mark. If this draws 8, work stamped 7 lapses, and
    // work stamped 9 later holds. Nested lives ask their parents, so their older work lapses too.
    _life->cancelledAt = _runtime.scheduler().nextSerial();
}

Tie Owner::tie() const {
    return {_life, _runtime.scheduler().nextSerial()};
}

Job Owner::start(std::shared_ptr<Work> work) {
    // The tie is made at the start of the job, so an earlier `cancelAll` does not touch it.
    return _runtime.scheduler().start(tie(), std::move(work));
}

}  // namespace zest
