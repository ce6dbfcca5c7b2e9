/*
 * Calls the wrappers for adverts, rating and sharing as a screen would, and checks which outcomes
 * come back, in what order and when. Outcomes are written to heard by the actions that noting
 * makes, and hearFor lets time pass and then hands over and empties that log. Most tests use the
 * wrappers of the running game, while the Facebook ones build their own wrapper around a puppet
 * network, so that they decide what it answers.
 */
#include "engine/core/Form.h"
#include "game/reusables/ads/adsClass.h"
#include "game/reusables/rateApp/rateAppClass.h"
#include "game/reusables/social/socialClass.h"
#include "game/reusables/videoReward.h"
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The wrappers of the outside services, called as a screen would call them.
class Service : public GameTest {
protected:
    Service() { startWith(); }

    Owner& caller() { return player.runtime().stage(); }
    // The action holds just a view of the name, whose characters must outlive it, while heard
    // receives its own copy.
    Action noting(std::string_view what) {
        return [this, what] { heard.emplace_back(what); };
    }
    void listen(Emitter& source, std::initializer_list<std::string_view> events) {
        for (const std::string_view event : events) caller().on(source, event, noting(event));
    }
    void showVideo() { vars().videoEv->showVideo(caller(), noting("reward"), noting("nothing")); }
    // Returns all that was noted since the log was last emptied, including anything from before
    // the wait.
    std::vector<std::string> hearFor(Duration length) {
        player.wait(length);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(Service, EveryVideoRequestEndsOnceAfterTheCall) {
    const std::pair<AdvertMode, const char*> rows[] = {{AdvertMode::None, "nothing"},
                                                       {AdvertMode::Watch, "reward"},
                                                       {AdvertMode::Skip, "nothing"},
                                                       {AdvertMode::Show, "reward"}};
    for (const auto& [mode, outcome] : rows) {
        player.setAdverts(mode);
        player.wait(100ms);
        showVideo();
        // The outcome must never arrive inside the call itself, even when there is no advert and
        // the answer is already known.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(vars()._videoBol);
        EXPECT_THAT(hearFor(6s), ElementsAre(outcome));
        // The flag is down right after a request and is up again six seconds later, provided there
        // are adverts at all.
        EXPECT_EQ(vars()._videoBol, mode != AdvertMode::None);
    }
}

TEST_F(Service, TheDrawnVideoPaysOnlyAtItsEndAndASecondRequestLeavesItAlone) {
    player.setAdverts(AdvertMode::Show);
    showVideo();
    EXPECT_THAT(hearFor(4500ms), IsEmpty());
    // After 4.5 seconds the countdown still shows 1, so closing the video here forfeits the
    // reward.
    EXPECT_EQ(player.clip("mcCountdown.txtSeconds").text(), "1");
    player.tap("advertRewardedVideo.btClose");
    EXPECT_THAT(hearFor(2s), ElementsAre("nothing"));

    showVideo();
    player.wait(1s);
    // The second request is refused with "nothing" while the first video plays on and still pays
    // at its end.
    showVideo();
    EXPECT_THAT(hearFor(6s), ElementsAre("nothing", "reward"));
}

TEST_F(Service, EachKindOfBreakHasItsAdvertAndOnlyTheFullVideoIgnoresBack) {
    listen(*vars().adsEv, {adsClass::kCloseAds});
    vars().adsEv->showAdsInterstitial();
    // A screen waiting for the break to end is told so at once, even though no advert was shown.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("closeAds")) << "none is loaded";

    player.setAdverts(AdvertMode::Show);
    // Each row holds the kind of break, the screen it opens and the number of closeAds reports
    // expected from it.
    const std::tuple<int, const char*, std::size_t> rows[] = {
        {1, "advertInterstitial", 1}, {2, "advertSkippableVideo", 1}, {0, "advertNonSkippableVideo", 2}};
    for (const auto& [kind, screen, closings] : rows) {
        vars()._tipInter = kind;
        vars().adsEv->showAdsInterstitial();
        player.until(screen);
        player.back();
        // Back closes kinds 1 and 2, while kind 0 stays up and goes away by itself during the wait
        // below.
        EXPECT_EQ(player.shown(screen), kind == 0);
        EXPECT_EQ(hearFor(6s).size(), closings);
        EXPECT_FALSE(player.shown(screen));
    }
}

TEST_F(Service, OnlyLaterKeepsTheRatingPromptComing) {
    for (const std::string button : {"btRate", "btLater", "btNever"}) {
        // The flag is raised again for each button, so one answer does not affect the next.
        saved().rateGame.set(true);
        vars().rateAppVar->showRatingDialog();
        player.tap("localRatingPrompt." + button);
        EXPECT_EQ(saved().rateGame.get(), button == "btLater");
        EXPECT_FALSE(player.shown("localRatingPrompt"));
    }
}

TEST_F(Service, AnUploadedPictureAppearsInTheShareDialog) {
    player.shot(folder / "picture.png", 64, 40);
    Form reply;
    caller().request(
        {.url = vars().settings.makerServer + "/shareFB/upload.php", .body = folder.read("picture.png")},
        [&reply](const auto& body) { reply = decodeForm(body.value()).value(); });
    // The upload is answered while the player runs, so reply must not be read before this wait.
    player.wait(100ms);

    listen(*vars().fbVar, {socialClass::kSuccessShare, socialClass::kCancelShare});
    for (const std::string button : {"btCancel", "btPost"}) {
        // The address is put together from the two fields of the upload's reply, and the dialog
        // has to load the picture from there.
        vars().fbVar->facebookShareDialog("http://" + reply.at("base") + "/" + reply.at("filename"));
        player.wait(100ms);
        EXPECT_EQ(player.clip("mcPicture").children().size(), 1u);
        player.tap("localShareDialog." + button);
    }
    EXPECT_THAT(heard, ElementsAre("cancelShare", "successShare"));
}

/// A social network whose answers the test gives by hand.
struct PuppetSocial final : SocialService {
    bool initialise(const std::string&) override { return supported; }
    bool isAuthenticated() const override { return true; }
    // Drops its outcome, which suffices because isAuthenticated is true and a login goes on to ask
    // for the profile.
    void authenticate(const std::string&, Outcome) override {}
    void requestProfile(const std::string&, ProfileHandler onProfile) override {
        // Keeps the handler instead of calling it, so a test can choose when to answer, and can
        // answer more than once.
        answer = std::move(onProfile);
    }
    void share(const SocialPost& post, Outcome) override { link = post.link; }

    bool supported = true;
    ProfileHandler answer;
    std::string link;
};

class Facebook : public Service {
protected:
    // Builds the wrapper on request rather than in the constructor, so that a test can first
    // change what the network supports.
    socialClass& connect() {
        listen(_wrapper.emplace(&caller(), record),
               {socialClass::kLoginSuccess, socialClass::kLoginFail, socialClass::kCancelShare});
        return *_wrapper;
    }

    PuppetSocial network;
    // A record of its own that puts the puppet in the place of the social service and takes the
    // other services from the running game.
    VarClass record{
        .runtime = player.runtime(),
        .services = {vars().services.adverts, vars().services.analytics, network, vars().services.rating},
        ._gamePlay = vars()._gamePlay};

private:
    // Declared last and so destroyed first, before the record and the network it was built on.
    std::optional<socialClass> _wrapper;
};

TEST_F(Facebook, AnEmptyOrUnaskedProfileSignsNobodyIn) {
    socialClass& facebook = connect();
    // No profile at all and a profile without an id both count as a failed login.
    for (const auto& profile :
         {std::optional<SocialProfile>{}, std::optional{SocialProfile{.name = "No id"}}}) {
        facebook.loginFacebook();
        network.answer(profile);
    }
    // No login is waiting for this answer, so even a profile with an id changes nothing and
    // reports nothing.
    network.answer(SocialProfile{.id = "9"});
    EXPECT_THAT(heard, ElementsAre("loginFail", "loginFail"));
    EXPECT_EQ(record._idLog, "");
    EXPECT_FALSE(record._gamePlay.logFB.get());
}

TEST_F(Facebook, WithoutTheServiceEveryCallFailsAfterItReturns) {
    network.supported = false;
    socialClass& facebook = connect();
    facebook.loginFacebook();
    facebook.facebookShareDialog("http://example.com/dish.png");
    // Failures also arrive later rather than within the call, in the order of the calls.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(hearFor(100ms), ElementsAre("loginFail", "cancelShare"));
}

TEST_F(Facebook, APostLinksToTheStorePageWithItsCampaign) {
    connect().facebookShareDialog("http://example.com/dish.png");
    // The link is the store page, not the picture. The campaign's own = and & are escaped as %3D
    // and %26, which keeps the whole campaign inside the single referrer value.
    EXPECT_EQ(
        network.link,
        "https://store.example.com/store/apps/details?id=com.example.zestoria&referrer=utm_source%3Dfacebook"
        "%26utm_medium%3Dfacebook%26utm_term%3Dfacebook%26utm_content%3Dfacebook%26utm_campaign%3Dfacebook");
}

}  // namespace
}  // namespace zest
