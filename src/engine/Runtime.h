#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Pointer.h"
#include "engine/library/Library.h"
#include "engine/platform/Platform.h"
#include "engine/time/Scheduler.h"

namespace zest {

/// One running app: its stage, its clock and its library. The platform feeds it input, calls `step` 55 times
/// a second and draws `drawList(stage())`; the game lives in the clips under `gameLayer()`.
class Runtime {
public:
    /// Throws one clear line if the launcher's pack cannot be loaded.
    explicit Runtime(Platform platform);

    const Platform& platform() const { return _platform; }
    Random& random() const { return _platform.random; }
    Date date() const { return _platform.device.date(); }
    Library& library() { return _library; }
    Scheduler& scheduler() { return _scheduler; }
    Pointer& pointer() { return _pointer; }

    Clip& stage() { return _stage; }
    Clip& gameLayer() { return _gameLayer; }
    /// Above the game, for what the device shows: adverts and system dialogs.
    Clip& systemLayer() { return _systemLayer; }

    void step();
    /// What has been removed since the last step ended. It acts no more but can still be looked at, by
    /// whatever takes its place.
    const std::vector<std::unique_ptr<Clip>>& justRemoved() const { return _removed; }

    /// The back key. It goes to the topmost thing on the system layer, if there is one, and else to the
    /// stage.
    void pressBack();
    /// Going to the background flushes the stores.
    void setInFront(bool inFront);
    /// The sideways pull of gravity in g, as the accelerometer gives it.
    double tilt() const { return _tilt; }
    void setTilt(double tilt) { _tilt = tilt; }

    /// A scene has gone: the memory that it alone used goes back to the system.
    void releaseMemory();

    /// Asks the platform to end the app.
    void quit() { _ending = true; }
    /// The same, for a reason that the player must be told.
    void fail(std::string reason);
    bool ending() const { return _ending; }
    const std::optional<std::string>& failure() const { return _failure; }
    /// The platform's last call: dispatches `kExit` and `kAfterExit`, and flushes the stores.
    void shutDown();

    /// Runs game code. An exception is reported, and the game goes on.
    void guard(const auto& code) {
        try {
            code();
        } catch (const std::exception& error) {
            _onError(error.what());
        }
    }
    /// Replaces the log as the place where such errors go.
    void setErrorHandler(std::function<void(const std::string&)> onError) { _onError = std::move(onError); }

private:
    friend class Clip;

    void bury(std::unique_ptr<Clip> clip) { _removed.push_back(std::move(clip)); }
    void animate(Clip& clip) { _animated.emplace_back(clip); }
    void advanceFrames();

    Platform _platform;
    std::function<void(const std::string&)> _onError;
    std::shared_ptr<const Pack> _launcherPack;
    Library _library;
    Scheduler _scheduler;
    std::vector<Ref<Clip>> _animated;
    Clip _stage{*this};
    Clip& _gameLayer = _stage.add<Clip>(*this);
    Clip& _systemLayer = _stage.add<Clip>(*this);
    std::vector<std::unique_ptr<Clip>> _removed;  // they go before the clips that they were taken from
    Pointer _pointer{_stage};
    double _tilt = 0;
    bool _ending = false;
    std::optional<std::string> _failure;
};

}  // namespace zest
