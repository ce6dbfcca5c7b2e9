/*
 * Runs the game step by step on a clock that moves only when wait() moves it, and feeds it pointer
 * and device events in between. Gestures and waits for a condition are built on wait(), so game
 * time passes in one place. Calls that let the game act end in settle(), which takes down an app
 * that is ending and turns errors collected from the game into an exception. After that the app
 * may be gone, so code that goes on must ask running() or be ready for app() to throw.
 */
#include "drive/Driver.h"

#include <cmath>
#include <fstream>

#include "drive/Search.h"
#include "engine/display/ScrollPane.h"
#include "game/Main.h"
#include "platform/Heap.h"
#include "platform/files/FileStores.h"
#include "platform/local/LocalRating.h"
#include "platform/local/LocalServers.h"
#include "platform/local/LocalSocial.h"
#include "platform/sdl/SdlGraphics.h"

namespace zest {

using std::chrono::milliseconds;

/// One run of the app.
struct Driver::App {
    explicit App(Driver& driver)
        : stores(driver.options.dataFolder),
          servers(driver.options.dataFolder, driver.network),
          http(driver.journal, servers),
          analytics(driver.journal),
          runtime({driver.device, driver.options.audio ? *driver.options.audio : driver.audio, graphics, http,
                   stores, driver.dice, driver.options.packFolder}),
          adverts(runtime, driver._adverts),
          social(runtime),
          rating(runtime),
          main(runtime.gameLayer().add<Main>(runtime, Services{adverts, analytics, social, rating},
                                             driver.options.settings)) {
        // Errors are only collected here and thrown later by settle(), so that no exception passes
        // through the game's own code.
        runtime.setErrorHandler([this](const std::string& error) { errors.push_back(error); });
    }

    // The order of these members matters: the runtime holds the graphics, the stores and the HTTP
    // chain, and the services hold the runtime. They are built from top to bottom and destroyed
    // the other way, so each outlives its users.
    FileStores stores;
    SdlGraphics graphics;
    LocalServers servers;
    JournalHttp http;
    JournalAnalytics analytics;
    std::vector<std::string> errors;
    Runtime runtime;
    ScriptedAdverts adverts;
    LocalSocial social;
    LocalRating rating;
    Main& main;
    milliseconds time{};  // finer than the game's steps, as a real device's is
};

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    returnLargeBlocks();
}

Driver::~Driver() = default;

void Driver::launch() {
    // An error from the old run is thrown here, before the new app exists.
    quit();
    device.pointerShown = true;  // as in any new window
    _app = std::make_unique<App>(*this);
}

void Driver::quit() {
    if (!_app) return;
    runtime().quit();
    settle();
}

void Driver::kill() {
    _app.reset();
}

// The app is shut down before the errors are gathered, so that errors raised by the shutdown count
// too. The failure is copied before the app is destroyed, and the app is destroyed before the
// throw, so an ending app is gone even when this throws. The list is emptied, so no error is told
// twice.
void Driver::settle() {
    const bool ending = runtime().ending();
    if (ending) runtime().shutDown();
    std::vector<std::string> errors = std::exchange(app().errors, {});
    if (runtime().failure()) errors.push_back(*runtime().failure());
    if (ending) _app.reset();
    if (!errors.empty()) throw std::runtime_error("in the game: " + errors.front());
}

void Driver::wait(Duration length) {
    const milliseconds end = app().time + std::chrono::round<milliseconds>(length);
    // Any pass may end the app, so the pointer is tested again before its time is read.
    while (_app && _app->time < end) {
        const Duration nextStep = runtime().scheduler().now() + kStep;
        // Time stops at whole milliseconds: a step due at 33.4 ms is met at 34. Taking off a
        // microsecond keeps a rounding error from costing a whole one, so a step due at 40.0004 ms
        // is met at 40 and not at 41. If the wait ends sooner, time stops there and the next call
        // goes on towards the same step.
        const milliseconds reach = std::min(end, std::chrono::ceil<milliseconds>(nextStep - 1us));
        // The date moves by just what the app's clock gains, on top of any skip().
        device.now += reach - std::exchange(_app->time, reach);
        if (reached(reach, nextStep)) step();
        settle();
    }
}

void Driver::step() {
    runtime().step();
    if (afterStep) afterStep();
}

void Driver::waitFor(const std::function<bool()>& condition, const std::string& what, Duration limit) {
    // The condition is tested before the limit, so one that already holds takes no time, and one
    // that comes true at the very limit still counts.
    for (const Duration end = app().time + limit; !condition(); wait(kStep)) {
        if (app().time >= end) throw std::runtime_error("waited in vain for " + what);
    }
}

Clip& Driver::until(std::string_view path, Duration limit) {
    waitFor([&] { return reachable(path); }, std::string(path), limit);
    return clip(path);
}

void Driver::untilGone(std::string_view path, Duration limit) {
    // A clip that does not exist is not shown either, so both a hidden and a removed one count as
    // gone.
    waitFor([&] { return !shown(path); }, std::string(path) + " to go", limit);
}

std::string Driver::awaitText(std::string_view path, Duration limit) {
    waitFor([&] { return shown(path); }, std::string(path), limit);
    return clip(path).text();
}

void Driver::tapAt(Point position) {
    down(position);
    // The press or the wait may end the app, for instance through a button that quits, and the
    // rest of the tap then has no one to go to.
    if (running()) wait(60ms);
    if (running()) up();
}

void Driver::drag(const Clip& from, const Clip& to) {
    // Both points are worked out before the press, because the game may move or remove the clips
    // once it is pressed. Only the start must be reachable; the end is simply the middle of the
    // target.
    const Point start = reach(from);
    const Point end = to.stageBounds().centre();
    down(start);
    glide(end);
    up();
}

void Driver::glide(Point to) {
    constexpr int kMoves = 10;
    const Point from = runtime().pointer().position();
    for (int i = 1; i <= kMoves; ++i) {
        wait(200ms / kMoves);
        // Each place is reckoned from the start, so errors do not add up: the third move comes
        // after 60 ms at three tenths of the way, and the tenth lands exactly on the goal.
        move(from + (to - from) * (static_cast<double>(i) / kMoves));
    }
}

void Driver::down(Point position) {
    runtime().pointer().press(position, app().time);
    settle();
}

void Driver::move(Point position) {
    runtime().pointer().move(position, app().time);
    settle();
}

void Driver::up() {
    Pointer& pointer = runtime().pointer();
    pointer.release(pointer.position(), app().time);
    pointer.leave();
    settle();
}

void Driver::turnWheel(double notches) {
    runtime().pointer().turnWheel(notches);
    settle();
}

void Driver::scrollTo(std::string_view path) {
    const Clip& target = clip(path);
    const Clip* pane = target.parent();
    while (pane && !dynamic_cast<const ScrollPane*>(pane)) pane = pane->parent();
    if (!pane) throw std::runtime_error(std::string(path) + " is in no scroll pane");

    // The pointer is put over the pane first, so that the wheel turns there.
    move(reach(*pane));
    const Rect window = pane->stageBounds();
    // HUGE_VAL equals no real position, so the first pass always runs. The loop also ends when a
    // turn has left the target where it was, as at the end of the pane, or it would never stop.
    for (Point last{HUGE_VAL, 0}, middle; (middle = target.stageBounds().centre()) != last; last = middle) {
        if (window.contains(middle)) return;
        turnWheel(middle.x < window.x || middle.y < window.y ? 1 : -1);
    }
}

void Driver::back() {
    runtime().pressBack();
    settle();
}

void Driver::setInFront(bool inFront) {
    runtime().setInFront(inFront);
    settle();
}

void Driver::skip(Duration length) {
    device.now += std::chrono::round<milliseconds>(length);
}

void Driver::setAdverts(AdvertMode mode) {
    // Kept even when no app is running, since the next launch starts its adverts in this mode.
    _adverts = mode;
    if (!_app) return;
    _app->adverts.setMode(mode);
    wait(2 * kStep);  // for the game to hear of it
}

Clip* Driver::find(std::string_view path) const {
    return search(runtime().stage(), path);
}

Clip& Driver::clip(std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    throw std::runtime_error("there is no " + std::string(path));
}

bool Driver::shown(std::string_view path) const {
    const Clip* found = find(path);
    return found && found->shown();
}

bool Driver::reachable(std::string_view path) const {
    const Clip* found = find(path);
    return found && pointOn(*found);
}

std::optional<Point> Driver::pointOn(const Clip& target) const {
    return reachablePoint(runtime().stage(), target);
}

Point Driver::reach(const Clip& target) const {
    if (const auto point = pointOn(target)) return *point;
    throw std::runtime_error("no finger reaches " + target.path());
}

Driver::App& Driver::app() const {
    if (!_app) throw std::runtime_error("the app has ended");
    return *_app;
}

Runtime& Driver::runtime() const {
    return app().runtime;
}

VarClass& Driver::vars() const {
    return app().main.vars;
}

std::string Driver::drawPng(const DrawList& list, int width, int height) const {
    return app().graphics.drawPng(list, Colour::hex(0), width, height);
}

void Driver::shot(const std::string& file, int width, int height) const {
    // The flush forces the bytes out while the stream can still be tested; a failure in the
    // destructor would go unnoticed.
    if (!(std::ofstream{file, std::ios::binary} << drawPng(drawList(runtime().stage()), width, height))
             .flush()) {
        throw std::runtime_error("cannot write " + file);
    }
}

Bitmap Driver::look(const Clip& clip) const {
    constexpr Rect kAnywhere{-1e5, -1e5, 2e5, 2e5};
    const Transform place = clip.stageTransform();
    DrawList list = drawList(clip, kAnywhere);
    for (Sprite& sprite : list.sprites) {
        // The list is in the clip's own coordinates, drawn with a window wide enough to cut
        // nothing off. Each sprite and its window are moved to the stage here, and only then is
        // the window cut to the stage.
        sprite.transform = place * sprite.transform;
        sprite.window = place.apply(sprite.window).intersection(kStage);
    }
    constexpr int kWidth = static_cast<int>(kStage.width), kHeight = static_cast<int>(kStage.height);
    return app().graphics.draw(list, Colour::hex(0), kWidth, kHeight);
}

}  // namespace zest
