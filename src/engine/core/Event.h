#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace zest {

class Clip;

// The pointer's events, which bubble from their target to the stage.
inline constexpr std::string_view kPress = "press";
inline constexpr std::string_view kRelease = "release";  // every release reaches the stage
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kReleaseOutside = "releaseOutside";
inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kOver = "over";
inline constexpr std::string_view kOut = "out";
inline constexpr std::string_view kWheel = "wheel";

// The device's events, dispatched on the stage.
inline constexpr std::string_view kBack = "back";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kDeactivate = "deactivate";
inline constexpr std::string_view kExit = "exit";            // the app is ending: settle what is owed
inline constexpr std::string_view kAfterExit = "afterExit";  // all have done so; the stores are flushed next

struct Event {
    std::string_view name;
    Clip* target = nullptr;  // where it started, if that is a clip
    Point position;          // of the pointer, on the stage
    Duration time{};         // when the device saw the pointer do it
    double notches = 0;      // of the mouse wheel, away from the player
    bool bubbles = true;     // a handler clears this to keep the event from the clips further up
};

/// A function that takes the event, or nothing.
class Handler {
public:
    template <std::invocable<Event&> F>
    Handler(F function) : _function(std::move(function)) {}
    template <std::invocable F>
    Handler(F function) : _function([function = std::move(function)](Event&) mutable { function(); }) {}

    void operator()(Event& event) const { _function(event); }

private:
    std::function<void(Event&)> _function;
};

using Action = std::function<void()>;

}  // namespace zest
