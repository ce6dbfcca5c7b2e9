/*
 * Builds packs from clips written as text and runs the engine on a machine that shows nothing.
 * start() must come first, as it creates the runtime that stepping, tapping, listening and loading
 * use. Handlers write to `heard` and reported errors go to `errors`, which has to be empty again
 * when the test ends.
 */
#include "engine/EngineFixture.h"

#include "pack/Packer.h"

namespace zest {
namespace {

// Counts by existing: each voice or exchange holds a share of the machine's pointer. With two
// alive the use count is 3, and running() takes off the machine's own share.
struct CountedVoice final : Voice {
    explicit CountedVoice(std::shared_ptr<int> counter) : running(std::move(counter)) {}

    std::shared_ptr<int> running;
};

struct CountedExchange final : HttpExchange {
    CountedExchange(std::shared_ptr<int> counter, const std::optional<HttpReply>& answer)
        : running(std::move(counter)), reply(answer) {}

    std::optional<HttpReply> poll() override { return reply; }

    std::shared_ptr<int> running;
    // Refers to the machine's own `reply`, so the machine must outlive the exchange, and a reply
    // changed while a request is pending is seen at the next poll.
    const std::optional<HttpReply>& reply;
};

}  // namespace

std::unique_ptr<Voice> BareMachine::play(const std::shared_ptr<const Sound>&) {
    return std::make_unique<CountedVoice>(_running);
}

std::unique_ptr<HttpExchange> BareMachine::send(const HttpRequest&) {
    return std::make_unique<CountedExchange>(_running, reply);
}

Clip& Engine::start(const std::string& clips) {
    folder.write("clips/launcher/test.clip", clips);
    folder.write("clips/levels/test.clip", "clip level\n  play\n  frames 9\n  button = area 0,0,10,10");
    auto packs = pack::packModules({folder.path(), folder / "cache"});
    // The folder holds clips only, so the font and the sound are added by hand, before the packs
    // are written out.
    packs.at("launcher").files.push_back({"font", {}});
    packs.at("levels").sounds.push_back({"bell", 1, {}});
    for (const auto& [module, pack] : packs) folder.write(module + ".pack", writePack(pack));

    _runtime.emplace(Platform{machine, machine, machine, machine, machine, _random, folder.path()});
    _runtime->setErrorHandler([this](const std::string& error) { errors.push_back(error); });
    return _runtime->gameLayer().add("root");
}

void Engine::step(int count) {
    while (count-- > 0) _runtime->step();
}

void Engine::tap(Point point) {
    pointer().press(point, {});
    pointer().release(point, {});
}

void Engine::listen(Clip& clip, std::initializer_list<std::string_view> events) {
    for (const std::string_view name : events) {
        runtime().stage().on(clip, name, [this](Event& event) {
            heard.push_back(std::string(event.name) + " " + event.target->name());
        });
    }
}

// The handler owns its copy of the word but refers to the fixture, which must outlive it.
Action Engine::note(std::string word) {
    return [this, word] { heard.push_back(word); };
}

Clip& Engine::loadLevel() {
    Clip& layer = runtime().gameLayer();
    Ref<Clip> level;
    layer.loadModule("levels", {}, [&] { level = layer.add("level"); });
    // One step has to be enough to load the pack: the callback fills a local variable that is read
    // right after.
    step();
    return *level;
}

}  // namespace zest
