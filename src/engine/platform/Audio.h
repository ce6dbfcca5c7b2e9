#pragma once

#include <memory>

#include "engine/library/Pack.h"

namespace zest {

/// An effect being played. Destroying it stops whatever is left of it.
class Voice {
public:
    virtual ~Voice() = default;
};

/// The loudspeaker. This base class is the silent one, for tests and for machines without a sound device.
class Audio {
public:
    virtual ~Audio() = default;

    /// May give null.
    virtual std::unique_ptr<Voice> play(const std::shared_ptr<const Sound>&) { return nullptr; }
    /// Loops without a gap, in place of any other music.
    virtual void playMusic(const std::shared_ptr<const Sound>&) {}
    /// Paused music keeps its position.
    virtual void setMusicPaused(bool) {}
    /// From 0 to 1, also for the effects that are playing.
    virtual void setEffectsVolume(double) {}
    /// From 0 to 1, over music and effects alike.
    virtual void setMasterVolume(double) {}
};

}  // namespace zest
