/*
 * Plays effects on a fixed set of mixer channels, and one piece of music beside them, from sounds
 * held in memory. Each effect played gives a voice that stops its channel when destroyed, unless a
 * later voice has taken the channel over. The table of holders that settles this lies in the audio
 * object, so voices must not outlive it.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/core/Owned.h"
#include "platform/sdl/MutedErrors.h"

namespace zest {
namespace {

constexpr int kChannels = 24;

/// Who was last given each of the mixer's channels.
using ChannelHolders = std::array<const Voice*, kChannels>;

class ChannelVoice final : public Voice {
public:
    ChannelVoice(ChannelHolders& holders, int channel) : _holder(holders.at(channel)), _channel(channel) {
        // This displaces an earlier voice on the channel, which may still live but can no longer
        // halt it. Table entries are only compared, never followed, so one may point to a voice
        // that is gone.
        _holder = this;
    }

    // A sound that has ended may have passed its channel on.
    ~ChannelVoice() override {
        if (_holder == this) Mix_HaltChannel(_channel);
    }

private:
    const Voice*& _holder;
    int _channel;
};

SDL_RWops* streamOver(const Sound& sound) {
    // The stream reads the sound's bytes in place, so they must outlive it.
    return SDL_RWFromConstMem(sound.ogg.data(), static_cast<int>(sound.ogg.size()));
}

/// Effects are decoded when first played; music is decoded as it plays.
class MixerAudio final : public Audio {
public:
    MixerAudio() { Mix_AllocateChannels(kChannels); }

    ~MixerAudio() override {
        // Effects and music are freed while the mixer is still open.
        _effects.clear();
        _music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Voice> play(const std::shared_ptr<const Sound>& sound) override {
        // Effects are kept by name, so two sounds of the same name would share the first one's
        // samples.
        auto& effect = _effects[sound->name];
        if (!effect) effect.reset(Mix_LoadWAV_RW(streamOver(*sound), SDL_TRUE));
        const int channel = Mix_PlayChannel(-1, effect.get(), 0);
        // With all 24 channels busy, or an effect that failed to load, there is no voice.
        return channel < 0 ? nullptr : std::make_unique<ChannelVoice>(_holders, channel);
    }

    void playMusic(const std::shared_ptr<const Sound>& sound) override {
        constexpr int kForever = -1;
        _music.reset(Mix_LoadMUS_RW(streamOver(*sound), SDL_TRUE));
        // The old music reads from the old source while it plays, so the source is let go only
        // after that music has been freed.
        _musicSource = sound;
        Mix_PlayMusic(_music.get(), kForever);
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    void setEffectsVolume(double volume) override {
        _effectsVolume = volume;
        applyVolumes();
    }

    void setMasterVolume(double volume) override {
        _masterVolume = volume;
        applyVolumes();
    }

private:
    void applyVolumes() const {
        const auto level = [](double volume) {
            return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        };
        // Channel -1 sets all channels. Master 0.5 and effects 0.5 give 0.25 of 128, so 32, while
        // the music gets 64.
        Mix_Volume(-1, level(_masterVolume * _effectsVolume));
        Mix_VolumeMusic(level(_masterVolume));
    }

    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> _effects;
    std::shared_ptr<const Sound> _musicSource;
    Owned<Mix_Music, Mix_FreeMusic> _music;
    ChannelHolders _holders{};
    double _effectsVolume = 1;
    double _masterVolume = 1;
};

bool openDevice() {
    constexpr int kRate = 44100;
    constexpr int kStereo = 2;
    constexpr int kBufferSamples = 1024;
    const MutedErrors quiet;
    return Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

}  // namespace

std::unique_ptr<Audio> openSdlAudio() {
    if (openDevice()) return std::make_unique<MixerAudio>();
    // The base class stands in, so callers get an object either way.
    return std::make_unique<Audio>();
}

}  // namespace zest
