#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/Services.h"

// The parts of the platform that a run without a window replaces, to steer them or to watch them.

namespace zest {

/// What the game has told the outside world.
struct Journal {
    std::vector<std::string> views;
    std::vector<std::string> sounds;
    std::vector<std::string> requests;  // "GET url" or "POST url"
    std::vector<std::string> links;
};

class VirtualDevice final : public Device {
public:
    VirtualDevice(Journal& journal, Date start) : now(start), _journal(journal) {}

    Date date() const override { return now; }
    void setKeepAwake(bool keep) override { awake = keep; }
    void setPointerShown(bool shown) override { pointerShown = shown; }
    void openLink(const std::string& url) override { _journal.links.push_back(url); }
    void releaseMemory() override { ++memoryReleases; }

    // Stands still until someone changes it; nothing here reads the real clock.
    Date now;
    bool awake = false;
    bool pointerShown = true;
    int memoryReleases = 0;

private:
    Journal& _journal;
};

class JournalAudio final : public Audio {
public:
    explicit JournalAudio(Journal& journal) : _journal(journal) {}

    std::unique_ptr<Voice> play(const std::shared_ptr<const Sound>& sound) override {
        _journal.sounds.push_back(sound->name);
        // There is no voice to steer, so callers get null and must cope with it.
        return nullptr;
    }
    // Going through play() puts music in the same list as the effects, in the order in which they
    // started.
    void playMusic(const std::shared_ptr<const Sound>& sound) override { play(sound); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setEffectsVolume(double volume) override { effectsVolume = volume; }
    void setMasterVolume(double volume) override { masterVolume = volume; }

    bool musicPaused = false;
    double effectsVolume = 1;
    double masterVolume = 1;

private:
    Journal& _journal;
};

class JournalAnalytics final : public AnalyticsService {
public:
    explicit JournalAnalytics(Journal& journal) : _journal(journal) {}

    void initialise(const std::string&) override {}
    void trackScreenView(const std::string& name) override { _journal.views.push_back(name); }

private:
    Journal& _journal;
};

class JournalHttp final : public Http {
public:
    JournalHttp(Journal& journal, Http& http) : _journal(journal), _http(http) {}

    std::unique_ptr<HttpExchange> send(const HttpRequest& request) override {
        // Noted before it is sent, so a request that fails is in the journal as well. A body is
        // what makes it a POST.
        _journal.requests.push_back((request.body ? "POST " : "GET ") + request.url);
        return _http.send(request);
    }

private:
    Journal& _journal;
    Http& _http;
};

/// Seeded, except that a test may say what the next draws will be.
class LoadedDice final : public Random {
public:
    explicit LoadedDice(std::uint64_t seed) : _seeded(seed) {}

    double unit() override {
        // Loaded values do not use up the seeded sequence: with 0.1 and 0.9 in the queue, the
        // third draw is the one that would have come first.
        if (next.empty()) return _seeded.unit();
        const double value = next.front();
        next.pop_front();
        return value;
    }

    std::deque<double> next;

private:
    SeededRandom _seeded;
};

}  // namespace zest
