/*
 * Acts out login, profile and sharing with local dialogs and one fixed account. Login sets
 * `_authenticated`, which decides whether `requestProfile` hands out the account or nothing.
 * Sharing reports only which button was pressed.
 */
#include "platform/local/LocalSocial.h"

#include "engine/display/PngPicture.h"
#include "platform/local/LocalDialog.h"

namespace zest {
namespace {

constexpr std::size_t kLargestPicture = 8 << 20;

SocialProfile localAccount() {
    return {.id = "100000000000001", .name = "Local Chef", .email = "chef@example.com"};
}

}  // namespace

void LocalSocial::authenticate(const std::string&, Outcome onOutcome) {
    LocalDialog& dialog = LocalDialog::open(runtime(), "localAccountDialog");
    dialog["txtName"].setText(localAccount().name);
    dialog.answerOnClickOrBack("btCancel", [onOutcome] { onOutcome(false); });
    dialog.answerOnClick("btLogin", [this, onOutcome] {
        // Set before the outcome is reported, so a callback that asks at once finds the player
        // logged in.
        _authenticated = true;
        onOutcome(true);
    });
}

void LocalSocial::requestProfile(const std::string&, ProfileHandler onProfile) {
    // The login state is read when this runs, not when the profile is asked for.
    after(0s, [this, onProfile = std::move(onProfile)] {
        onProfile(_authenticated ? std::optional{localAccount()} : std::nullopt);
    });
}

void LocalSocial::share(const SocialPost& post, Outcome onOutcome) {
    LocalDialog& dialog = LocalDialog::open(runtime(), "localShareDialog");
    dialog["txtHeadline"].setText(post.title);
    dialog["txtText"].setText(post.text);
    dialog.answerOnClickOrBack("btCancel", [onOutcome] { onOutcome(false); });
    dialog.answerOnClick("btPost", [onOutcome] { onOutcome(true); });
    // The buttons are wired already, so the player can answer before the picture arrives. The
    // placeholder shows if the download fails or the bytes cannot be added as a PNG.
    dialog.request({.url = post.picture, .sizeLimit = kLargestPicture}, [&dialog](const auto& png) {
        dialog["mcNoPicture"].setVisible(!png || !addPng(dialog["mcPicture"], *png));
    });
}

}  // namespace zest
