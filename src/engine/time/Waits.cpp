/*
 * Implements the jobs that wait for time to pass, a sound to end, a reply to come or a module to
 * load. The scheduler calls `advance` on each step, and a job that is done marks itself over
 * before it calls its last handler. What a job holds, such as a voice or an exchange, is destroyed
 * with it once the scheduler drops it.
 */
#include "engine/time/Waits.h"

#include "engine/Runtime.h"
#include "engine/library/PackFile.h"

namespace zest {
namespace {

class Timer : public Work {
public:
    Timer(Duration length, Repeat repeat, Action action)
        : _length(length), _repeat(repeat), _action(std::move(action)) {}

protected:
    void advance() override {
        _elapsed += kStep;
        if (!reached(_elapsed, _length)) return;
        // Subtracting instead of zeroing carries the overshoot into the next round, so a repeating
        // timer does not drift: 0.26 s against a length of 0.25 s leaves 0.01 s.
        _elapsed -= _length;
        if (_repeat == Repeat::No) finish();
        if (_action) _action();
    }

private:
    Duration _length;
    Duration _elapsed{};
    Repeat _repeat;
    Action _action;
};

/// A timer of the sound's length that keeps the sound going.
class Playback final : public Timer {
public:
    Playback(Audio& audio, const std::shared_ptr<const Sound>& sound, Action onEnd)
        : Timer(Duration{sound->seconds}, Repeat::No, std::move(onEnd)), _voice(audio.play(sound)) {}

private:
    // May be null, as with the silent `Audio`. The timer runs all the same, so `onEnd` still comes
    // after the sound's length.
    std::unique_ptr<Voice> _voice;
};

class Request final : public Work {
public:
    // The request is sent here, before the job's first step. `onReply` must not be empty, as it is
    // called unchecked.
    Request(Http& http, const HttpRequest& request,
            std::function<void(const std::optional<std::string>&)> onReply)
        : _exchange(http.send(request)), _timeLimit(request.timeLimit), _onReply(std::move(onReply)) {}

private:
    void advance() override {
        _elapsed += kStep;
        const std::optional<HttpReply> reply = _exchange->poll();
        // Polling comes before the time check, so a reply that arrives on the very last step still
        // counts.
        if (!reply && !reached(_elapsed, _timeLimit)) return;
        finish();
        // A timeout and a failed reply look the same to the handler: both give nothing.
        _onReply(reply && reply->ok ? std::optional{reply->body} : std::nullopt);
    }

    std::unique_ptr<HttpExchange> _exchange;
    Duration _timeLimit;
    Duration _elapsed{};
    std::function<void(const std::optional<std::string>&)> _onReply;
};

class ModuleLoad final : public Work {
public:
    ModuleLoad(Runtime& runtime, std::string_view name, std::function<void(double)> onProgress,
               Action onLoaded)
        : _runtime(runtime),
          _file(runtime.platform().packFolder, name),
          _onProgress(std::move(onProgress)),
          _onLoaded(std::move(onLoaded)) {}

private:
    // Every step shows the loading screen once more, which costs more than reading a few megabytes.
    static constexpr std::size_t kBytesPerStep = 16 << 20;

    // A pack of 40 MiB takes three steps, which report 0.4, 0.8 and 1. A failed read ends the job
    // without calling `_onLoaded`.
    void advance() override {
        std::shared_ptr<const Pack> pack;
        try {
            pack = _file.read(kBytesPerStep);
        } catch (const std::runtime_error& error) {
            finish();
            return _runtime.fail(error.what());
        }
        if (_onProgress) _onProgress(_file.shareRead());
        if (!pack) return;
        finish();
        // The library must have the pack first, because `_onLoaded` may build clips from it.
        _runtime.library().add(pack);
        _onLoaded();
    }

    Runtime& _runtime;
    PackFile _file;
    std::function<void(double)> _onProgress;
    Action _onLoaded;
};

}  // namespace

std::shared_ptr<Work> makeTimer(Duration length, Repeat repeat, Action action) {
    return std::make_shared<Timer>(length, repeat, std::move(action));
}

std::shared_ptr<Work> makePlayback(Audio& audio, const std::shared_ptr<const Sound>& sound, Action onEnd) {
    return std::make_shared<Playback>(audio, sound, std::move(onEnd));
}

std::shared_ptr<Work> makeRequest(Http& http, const HttpRequest& request,
                                  std::function<void(const std::optional<std::string>&)> onReply) {
    return std::make_shared<Request>(http, request, std::move(onReply));
}

std::shared_ptr<Work> makeModuleLoad(Runtime& runtime, std::string_view name,
                                     std::function<void(double)> onProgress, Action onLoaded) {
    return std::make_shared<ModuleLoad>(runtime, name, std::move(onProgress), std::move(onLoaded));
}

}  // namespace zest
