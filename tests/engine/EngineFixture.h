#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "support/ScratchFolder.h"

namespace zest {

/// A machine on which nothing is seen or kept, and which counts what is left running on it.
class BareMachine final : public Device, public Audio, public Graphics, public Http, public Stores {
public:
    Date date() const override { return {}; }
    std::unique_ptr<Voice> play(const std::shared_ptr<const Sound>&) override;
    Bitmap draw(const DrawList&, Colour, int, int) override { return {}; }
    std::string drawPng(const DrawList&, Colour, int, int) override { return {}; }
    std::optional<Bitmap> decodePng(std::string_view) override { return {}; }
    std::unique_ptr<HttpExchange> send(const HttpRequest&) override;
    Store& open(const std::string&) override { throw std::logic_error("this machine has no stores"); }
    void flushAll() override { ++flushes; }

    /// The sounds and requests that have not been let go.
    long running() const { return _running.use_count() - 1; }

    std::optional<HttpReply> reply;  // to every request
    int flushes = 0;

private:
    std::shared_ptr<int> _running = std::make_shared<int>();
};

/// The engine alone, with the clips that a test writes for itself.
class Engine : public testing::Test {
protected:
    /// Starts with these clips in the launcher's pack, and puts the one named `root` on the stage. The module
    /// "levels" holds the clip `level`, with a `button`, and the one-second sound "bell".
    Clip& start(const std::string& clips = "clip root");

    Runtime& runtime() { return *_runtime; }
    Pointer& pointer() { return _runtime->pointer(); }
    void step(int count = 1);
    void tap(Point point);
    /// Notes each of these events that reaches `clip` in `heard`, as "event target".
    void listen(Clip& clip, std::initializer_list<std::string_view> events);
    /// A handler that notes a word in `heard`.
    Action note(std::string word);
    /// Loads "levels" and puts its `level` on the stage.
    Clip& loadLevel();

    ~Engine() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    ScratchFolder folder;
    BareMachine machine;
    std::vector<std::string> heard;
    std::vector<std::string> errors;

private:
    SeededRandom _random{1};
    std::optional<Runtime> _runtime;
};

}  // namespace zest
