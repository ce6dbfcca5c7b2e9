#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/core/Ref.h"
#include "engine/platform/Http.h"
#include "engine/time/Job.h"
#include "engine/time/Tween.h"

namespace zest {

class Emitter;
class Runtime;

/// Whatever listens or waits. Every listener, timer, tween, sound and request belongs to the owner that
/// started it and never acts once that owner is gone, so a handler may capture `this` and nothing needs
/// cleaning up.
///
/// Owners nest. A member `Owner _input{this}` gathers some of its parent's work, to be dropped or paused
/// as one: `_input.on(button, kPress, ...)` arms a control and `_input.cancelAll()` disarms them all.
class Owner {
public:
    explicit Owner(Runtime& runtime);
    explicit Owner(Owner* parent);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Runtime& runtime() const { return _runtime; }
    std::shared_ptr<const Life> life() const { return _life; }
    bool alive() const { return _life->alive(); }

    /// An owner has one handler for each event of each source: attaching another replaces it.
    void on(Emitter& source, std::string_view event, Handler handler);
    void off(Emitter& source, std::string_view event);

    Job after(Duration delay, Action action);
    Job every(Duration period, Action action);
    Job everyStep(Action action) { return every(kStep, std::move(action)); }

    /// Takes each property of `goal` over from any older tween. One that is left with none ends silently.
    Job tween(Clip& clip, const TweenGoal& goal, Duration length, TweenOptions options = {});

    /// Plays an effect that stops with this owner. `onEnd` follows its length, whether it is heard or not.
    Job playSound(std::string_view name, Action onEnd = {});

    /// Answers once, on a later step; with no body if the request failed or ran out of time.
    Job request(const HttpRequest& request,
                std::function<void(const std::optional<std::string>& body)> onReply);

    /// Reads a module's pack over the next steps, reporting the share read, from 0 to 1. The module stays
    /// loaded for as long as any of its clips lives, so `onLoaded` creates its root.
    Job loadModule(std::string_view name, std::function<void(double)> onProgress, Action onLoaded);

    /// Drops all that this owner and those nested in it have started so far.
    void cancelAll();
    /// Holds their jobs still, also those started meanwhile. Listeners and playing clips go on.
    void setPaused(bool paused) { _life->paused = paused; }

protected:
    void nestIn(const Owner& parent) { _life->parent = parent._life; }
    void endLife() { _life->ended = true; }

private:
    Tie tie() const;
    Job start(std::shared_ptr<Work> work);

    Runtime& _runtime;
    std::shared_ptr<Life> _life = std::make_shared<Life>();
};

}  // namespace zest
