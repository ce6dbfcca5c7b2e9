/*
 * Starts the analytics service with the tracking id, reports the home screen and passes later
 * screen names straight on.
 */
#pragma once

#include "engine/core/Owner.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// Records which screens the player sees.
class analyticsAs final : public Owner {
public:
    analyticsAs(Owner* parent, VarClass& vars) : Owner(parent), _service(vars.services.analytics) {
        _service.initialise(vars.settings.trackingId);
        trackScreenView("home screen");
    }

    void trackScreenView(const std::string& name) { _service.trackScreenView(name); }

private:
    // Held by reference, so the service must outlive this object.
    AnalyticsService& _service;
};

}  // namespace zest
