/*
 * Runs one step of the app and passes the platform's signals on to the stage and the stores.
 * Playing clips move first, then the scheduler runs, and clips buried on the way are destroyed
 * last.
 */
#include "engine/Runtime.h"

#include "engine/core/Log.h"
#include "engine/library/PackFile.h"

namespace zest {

Runtime::Runtime(Platform platform)
    : _platform(std::move(platform)),
      _onError([](const std::string& error) { logLine("error: " + error); }),
      _launcherPack(PackFile{_platform.packFolder, "launcher"}.read()) {
    _library.add(_launcherPack);
}

void Runtime::step() {
    advanceFrames();
    _scheduler.step(*this);
    _removed.clear();
}

void Runtime::advanceFrames() {
    // If advancing a frame starts another clip, the list grows. The index survives that, and the
    // count taken beforehand leaves the new clip for the next step.
    for (std::size_t i = 0, count = _animated.size(); i < count; ++i) {
        Clip* clip = _animated[i].get();
        if (clip && clip->playing()) clip->advanceFrame();
    }
    // The flag tells whether the clip stays listed, so it follows the same test as the erasure
    // below.
    for (const Ref<Clip>& clip : _animated) {
        if (clip) clip->_animated = clip->playing();
    }
    std::erase_if(_animated, [](const Ref<Clip>& clip) { return !clip || !clip->playing(); });
}

void Runtime::pressBack() {
    const auto& dialogs = _systemLayer.children();
    Clip& target = dialogs.empty() ? _stage : *dialogs.back();
    // The dialogs hang below the stage, so a bubbling event would reach the stage as well.
    target.dispatch({.name = kBack, .bubbles = false});
}

void Runtime::setInFront(bool inFront) {
    _stage.dispatch(inFront ? kActivate : kDeactivate);
    if (!inFront) _platform.stores.flushAll();
}

void Runtime::releaseMemory() {
    PackFile::releasePages();
    _platform.device.releaseMemory();
}

void Runtime::fail(std::string reason) {
    _failure = std::move(reason);
    quit();
}

void Runtime::shutDown() {
    _stage.dispatch(kExit);
    _stage.dispatch(kAfterExit);
    _platform.stores.flushAll();
}

}  // namespace zest
