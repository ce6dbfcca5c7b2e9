#pragma once

#include <string>

#include "engine/core/Time.h"

namespace zest {

enum class Quality { Medium, High };

/// The machine that the game runs on. Its input comes in through `Runtime`.
class Device {
public:
    virtual ~Device() = default;

    virtual Date date() const = 0;
    virtual std::string applicationId() const { return "com.example.zestoria"; }
    virtual bool hasAccelerometer() const { return false; }

    virtual void setKeepAwake(bool) {}
    virtual void setQuality(Quality) {}
    virtual void setPointerShown(bool) {}
    virtual void openLink(const std::string&) {}
    /// A scene has gone: what it alone used may be given back to the system.
    virtual void releaseMemory() {}
};

}  // namespace zest
