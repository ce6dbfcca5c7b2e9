#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "drive/Headless.h"
#include "drive/PacedHttp.h"
#include "drive/ScriptedAdverts.h"
#include "engine/Runtime.h"
#include "game/reusables/VarClass.h"

namespace zest {

struct DriverOptions {
    std::string dataFolder;
    std::string packFolder;
    std::uint64_t seed = 1;
    Date date = std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 12h;
    Settings settings;
    Audio* audio = nullptr;  // to hear the sounds instead of finding them in the journal
};

/// Plays the real game without a window, on a virtual clock, and only as a player can: through the pointer
/// and the device. Whatever cannot be done throws, and so does any error in the game's own handlers.
///
/// A path is names joined by dots: first a child's or a library clip's name, found anywhere (a shown match
/// before a hidden one, then the topmost), then direct children.
class Driver {
public:
    explicit Driver(DriverOptions driverOptions);
    ~Driver();

    /// Starts the app; one that is running is closed first. The date and the dice go on from run to run.
    void launch();
    /// Ends the app as closing its window does.
    void quit();
    /// Ends it as a crash or an empty battery does: with no last word.
    void kill();
    bool running() const { return _app != nullptr; }

    void wait(Duration length);
    /// Runs until the condition holds. `what` names it if it never does.
    void waitFor(const std::function<bool()>& condition, const std::string& what, Duration limit = 10s);
    /// Runs until a finger could reach the clip.
    Clip& until(std::string_view path, Duration limit = 10s);
    void untilGone(std::string_view path, Duration limit = 10s);
    /// The words of a text field, once it is shown.
    std::string awaitText(std::string_view path, Duration limit = 10s);

    void tap(std::string_view path) { tap(clip(path)); }
    void tap(const Clip& target) { tapAt(reach(target)); }
    void tapAt(Point position);
    void drag(std::string_view from, std::string_view to) { drag(clip(from), clip(to)); }
    void drag(const Clip& from, const Clip& to);
    /// Moves the pointer there in a straight line over 200 ms.
    void glide(Point to);
    void down(Point position);
    void move(Point position);
    void up();
    void turnWheel(double notches);
    /// Turns the mouse wheel over the scroll pane that holds the clip until its middle is in view.
    void scrollTo(std::string_view path);

    void back();
    void setInFront(bool inFront);
    void tilt(double gravity) { runtime().setTilt(gravity); }
    /// Moves the date only.
    void skip(Duration length);
    void setAdverts(AdvertMode mode);

    Clip* find(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    bool shown(std::string_view path) const;
    bool reachable(std::string_view path) const;
    /// A point at which a finger reaches the clip, as near its middle as can be.
    std::optional<Point> pointOn(const Clip& target) const;
    Point reach(const Clip& target) const;

    Runtime& runtime() const;
    VarClass& vars() const;
    SavedGame& saved() const { return vars().saved(); }
    void shot(const std::string& file, int width = 1024, int height = 600) const;
    /// The clip alone where the stage shows it, one pixel to a stage pixel, on black.
    Bitmap look(const Clip& clip) const;

    DriverOptions options;
    Journal journal;
    VirtualDevice device{journal, options.date};
    JournalAudio audio{journal};
    LoadedDice dice{options.seed};
    PacedHttp network;
    Action afterStep;  // for watching, if it is set

private:
    struct App;

    App& app() const;
    /// A PNG file of that many pixels.
    std::string drawPng(const DrawList& list, int width, int height) const;
    void step();
    /// Reports what went wrong in the game, and ends the app if it has asked to end.
    void settle();

    AdvertMode _adverts = AdvertMode::None;
    std::unique_ptr<App> _app;
};

}  // namespace zest
