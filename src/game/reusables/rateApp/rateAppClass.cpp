/*
 * Sets up the rating service once and shows its dialog only if that setup succeeded.
 */
#include "game/reusables/rateApp/rateAppClass.h"

namespace zest {
namespace {

constexpr const char* kTitle = "Rate This App";

}  // namespace

rateAppClass::rateAppClass(Owner* parent, VarClass& vars) : Owner(parent), _service(vars.services.rating) {
    const RatingSetup setup{.storeId = vars.settings.storeId,
                            .title = kTitle,
                            .message = "If you like this app, please rate it!",
                            .rateLabel = "Rate Now",
                            .laterLabel = "Ask Me Later",
                            .neverLabel = "Don't ask again",
                            .conditions = {.launches = 0, .events = 1, .days = 0}};
    _available = _service.initialise(setup, [&vars](RatingReport report) {
        // Only these two answers clear rateGame; after a different report it keeps its value.
        // Without a save object there is nowhere to note the answer, so it is dropped. The
        // callback holds vars by reference, so vars must outlive its use by the service.
        const bool settled = report == RatingReport::Rate || report == RatingReport::Never;
        if (settled && vars.saveDataObject) vars.saved().rateGame.set(false);
    });
}

void rateAppClass::showRatingDialog() {
    if (_available) _service.show(kTitle, "Please rate my app if you like it!");
}

}  // namespace zest
