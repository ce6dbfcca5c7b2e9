/*
 * Fills a prompt with the texts given to `show` and the labels kept by `initialise`, then passes
 * the player's choice to the listener.
 */
#include "platform/local/LocalRating.h"

#include "platform/local/LocalDialog.h"

namespace zest {

bool LocalRating::initialise(const RatingSetup& setup, Listener listener) {
    _setup = setup;
    _listener = std::move(listener);
    return true;
}

void LocalRating::show(const std::string& title, const std::string& message) {
    LocalDialog& prompt = LocalDialog::open(_runtime, "localRatingPrompt");
    prompt["txtTitle"].setText(title);
    prompt["txtMessage"].setText(message);
    prompt["btRate.txtLabel"].setText(_setup.rateLabel);
    prompt["btLater.txtLabel"].setText(_setup.laterLabel);
    prompt["btNever.txtLabel"].setText(_setup.neverLabel);

    // The outer call fixes the report and the inner function delivers it later, so nothing reaches
    // the listener while the prompt is being set up.
    const auto reporting = [this](RatingReport report) { return [this, report] { _listener(report); }; };
    prompt.after(0s, reporting(RatingReport::Shown));
    prompt.answerOnClick("btRate", reporting(RatingReport::Rate));
    // The back key counts as Later, never as a refusal.
    prompt.answerOnClickOrBack("btLater", reporting(RatingReport::Later));
    prompt.answerOnClick("btNever", reporting(RatingReport::Never));
}

}  // namespace zest
