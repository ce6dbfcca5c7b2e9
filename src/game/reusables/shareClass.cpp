/*
 * Shows the postcard pop-up and takes one share from the button press to the reward. A press
 * checks the connection first; offline, an error shows for a second, and online the postcard is
 * uploaded and the share dialog opened with its address. Success pays the coins, while a cancel
 * leaves the button ready for another try. Each of these ways ends in armButtons, which offers the
 * share button only until _shared is set.
 */
#include "game/reusables/shareClass.h"

#include "engine/core/Form.h"
#include "game/reusables/analytics/analyticsAs.h"
#include "game/reusables/connect/Probe.h"
#include "game/reusables/social/DishRedraw.h"
#include "game/reusables/social/socialClass.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr int kRewardCoins = 30;
// One past the stations' own frames, so 11 with ten stations.
constexpr int kTimedOutFrame = kStationCount + 1;
constexpr Rect kPostcard{170, 60, 680, 390};
constexpr Duration kUploadLimit = 20s;

constexpr std::array<const char*, kStationCount> kScreenViews{
    "Share Fast Food", "Share Coffee Shop", "Share Pizza", "Share Waffle",  "Share Pancakes",
    "Share Lemonade",  "Share Donuts",      "Share Cakes", "Share Seafood", "Share Icecream"};

// The values are frame numbers of mcText, so TimedOut has to stay 2 and Thanks 3.
enum class Message { Offer = 1, TimedOut, Thanks };

/// Where the server says that it has put the picture.
std::optional<std::string> addressIn(std::string_view reply) {
    // A reply that cannot be decoded becomes an empty form and ends like one that lacks a field:
    // without an address.
    Form fields = decodeForm(reply).value_or(Form{});
    if (fields["base"].empty() || fields["filename"].empty()) return std::nullopt;
    return "http://" + fields["base"] + "/" + fields["filename"];
}

}  // namespace

shareClass::shareClass(VarClass& vars, Station station, int customer, bool timedOut)
    : Component(vars), _popup(fadeIn(add("popUpShare"))), _station(station) {
    if (timedOut) {
        _popup.showFrame(kTimedOutFrame);
        _popup["mcText"].showFrame(Message::TimedOut);
        _popup["bt_share"].setVisible(false);
    } else {
        _popup.showFrame(numberOf(station));
        _popup["mcClient"].showFrame(customer);
        redrawDish(_popup, station, vars);
    }
    armButtons();
}

void shareClass::armButtons() {
    _buttons.offer(_popup["bt_share"], !_shared, [this] { share(); });
    _buttons.arm(_popup["bt_exit"], [this] { dispatch(kClosePopShare); });
}

void shareClass::share() {
    checkURL(*this, vars().settings, [this](bool online) {
        if (!online) return showOffline();
        // After a cancelled dialog the picture is already on the server, so its address is used
        // again.
        if (!_uploadedTo) return upload();
        openDialog(*_uploadedTo);
    });
}

void shareClass::showOffline() {
    _popup["mcErr"].setVisible(true);
    after(1s, [this] {
        _popup["mcErr"].setVisible(false);
        armButtons();
    });
}

void shareClass::upload() {
    constexpr Colour kWhite = Colour::hex(0xffffff);
    Graphics& graphics = runtime().platform().graphics;
    const std::string folder = vars().settings.makerServer + "/shareFB/";
    const HttpRequest post{
        .url = folder + "upload.php",
        .body = graphics.drawPng(drawList(_popup, kPostcard), kWhite, kStage.width, kStage.height),
        .contentType = "application/octet-stream",
        .timeLimit = kUploadLimit};
    request(post, [this, folder](const auto& reply) {
        _uploadedTo = addressIn(reply.value_or(""));
        // On failure _uploadedTo stays empty: the stock picture is shared this time, and another
        // press after a cancel tries the upload again.
        openDialog(_uploadedTo.value_or(folder + "icon_restaurant.png"));
    });
}

void shareClass::openDialog(const std::string& pictureAddress) {
    socialClass& social = *vars().fbVar;
    social.facebookShareDialog(pictureAddress);
    for (const std::string_view outcome : {socialClass::kSuccessShare, socialClass::kCancelShare}) {
        _dialog.on(social, outcome, [this, outcome] {
            // Both handlers go at the first outcome. Otherwise those of a cancelled dialog would
            // still be listening at the next success, and the reward would be paid more than once.
            _dialog.cancelAll();
            if (outcome == socialClass::kSuccessShare) reward();
            armButtons();
        });
    }
}

void shareClass::reward() {
    // Has to be set before the handler calls armButtons, which reads it to switch the share button
    // off.
    _shared = true;
    addCoins(vars(), kRewardCoins);
    playEffect(*this, sound::kCoins);
    saveGame(vars());
    vars().analyticsEv->trackScreenView(kScreenViews.at(indexOf(_station)));
    _popup["mcText"].showFrame(Message::Thanks);
}

}  // namespace zest
