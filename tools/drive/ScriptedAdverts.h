#pragma once

#include "engine/core/Owner.h"
#include "engine/platform/Services.h"

namespace zest {

enum class AdvertMode {
    None,   // nothing is ever loaded
    Watch,  // always loaded, and finished at once
    Skip,   // always loaded, and closed early
};

/// An advert network that does as it is told, and takes no time over it.
class ScriptedAdverts final : public AdvertService, private Owner {
public:
    ScriptedAdverts(Runtime& runtime, AdvertMode mode) : Owner(runtime), _mode(mode) {}

    void setMode(AdvertMode mode);

    void initialise(const std::string& key, Listener listener) override;
    bool isLoaded(AdvertKind) const override { return _mode != AdvertMode::None; }
    void show(AdvertKind kind) override;

private:
    void report(AdvertKind kind, AdvertReport what);
    void announceVideo();

    AdvertMode _mode;
    Listener _listener;
};

}  // namespace zest
