#pragma once

#include "platform/local/LocalAdverts.h"

namespace zest {

enum class AdvertMode {
    None,   // nothing is ever loaded
    Watch,  // always loaded, and finished at once
    Skip,   // always loaded, and closed early
    Show,   // the drawn adverts, as the player gets them
};

/// The stand-in for the advert network, doing as it is told.
class ScriptedAdverts final : public LocalAdverts {
public:
    ScriptedAdverts(Runtime& runtime, AdvertMode mode) : LocalAdverts(runtime) { setMode(mode); }

    void setMode(AdvertMode mode) {
        _mode = mode;
        setStocked(mode != AdvertMode::None);
    }

private:
    void present(AdvertKind kind) override {
        _mode == AdvertMode::Show ? LocalAdverts::present(kind) : close(kind, _mode == AdvertMode::Watch);
    }

    AdvertMode _mode = AdvertMode::None;
};

}  // namespace zest
