/*
 * Tests how a remembered player's game is kept both on the device and on a save server, which runs
 * here on the loopback address. prepare ends the app and sets the profile, the device copy and the
 * server's answer; a relaunch then loads and settles the two copies. Results are read from the
 * running game, the stored files and the posts that the server received. Coins serve as the mark
 * that tells which copy won. Uploads can also happen as the app ends, so the last one is read only
 * after quitting.
 */
#include "engine/core/JsonText.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zest {
namespace {

const std::string kAccount = "4 2&=Restaurant";  // awkward on purpose, for the form encoding
// The account as a file name, with its space, & and = percent-encoded.
const std::string kAccountFile = "4%202%26%3DRestaurant";

/// A game that is told apart from others by its coins.
Json game(int coins, int level = 1, int xp = 0) {
    return {{"xp", xp}, {"level", level}, {"punctaj", coins}, {"_firstBol", false}};
}

// Stands for a copy without any progress.
const Json kNoGame = Json::object();

/// A remembered Facebook player, with the save server on the loopback address.
class Mirror : public GameTest {
protected:
    Mirror() {
        player.options.settings.saveServer = server.url();
        server.answer("/save.php", {"1"});
    }

    // The server is a member of this class and is destroyed before the player in the base class,
    // so the app has to end while the server still exists.
    void TearDown() override { player.quit(); }

    void prepare(const Json& device, const Json& onServer, bool guestPending = false) {
        // Quits first, so that a running app cannot save over the files written below.
        player.quit();
        const Json profile{
            {"logFB", true}, {"idFB", kAccount}, {"_guest", kName}, {"bolGuest", guestPending}};
        folder.write("gamePlayTime.json", jsonText(profile));
        folder.write(kAccountFile + ".json", jsonText(device));
        server.answer("/get.php", {jsonText(onServer)});
    }

    void relaunchAndPlay() {
        player.launch();
        pressPlay();
    }

    void keepGuestData() {
        player.launch();
        press("keepData");
        player.tap("okBtn");
    }

    Json stored(const std::string& name) const { return Json::parse(folder.read(name + ".json")); }

    /// Ends the app, and gives the record that the server is left with.
    Json lastUpload() {
        player.quit();
        // Needs at least one upload. With none, the index wraps round to a huge number and falls
        // outside the list.
        return Json::parse(server.posts("/save.php").at(uploads() - 1).fields.at("data"));
    }

    std::size_t uploads() const { return server.posts("/save.php").size(); }

    LoopbackServer server;
};

TEST_F(Mirror, TheDeviceCopyWinsUnlessOnlyTheServerHasProgress) {
    // In the last row the server's record has coins but no level, xp or _firstBol. It does not
    // count as progress, so a new game starts with 2000 coins.
    const struct {
        Json device, server;
        int coins;
    } rows[] = {
        {game(111), game(222, 9), 111},
        {game(111), kNoGame, 111},
        {kNoGame, game(222), 222},
        {kNoGame, {{"punctaj", 222}}, 2000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(jsonText({row.device, row.server}));
        prepare(row.device, row.server);
        relaunchAndPlay();
        EXPECT_EQ(saved().punctaj.get(), row.coins);
        // The running game, the server and the file must all end up with the same copy.
        EXPECT_EQ(lastUpload()["punctaj"], row.coins);
        EXPECT_EQ(stored(kAccountFile)["punctaj"], row.coins);
    }
}

TEST_F(Mirror, KeptGuestDataReplacesBothCopiesEvenIfChosenOffline) {
    Json account = game(111, 5);
    // Two extra keys show what happens to the account's old record: rateGame outlives the
    // replacement, _arrTimp does not.
    account.update({{"rateGame", false}, {"_arrTimp", 7}});
    folder.write(std::string(kName) + ".json", jsonText(game(333)));

    for (const bool online : {true, false}) {
        prepare(account, game(222, 9), true);
        // Makes the app believe that it is offline. The choice must then be kept until the next
        // launch, which has the usual address again.
        if (!online) player.options.settings.probeAddress = LoopbackServer::kNobody;
        keepGuestData();
        pressPlay();
        EXPECT_EQ(vars()._saveDataBol, online);
        if (!online) {
            player.options.settings.probeAddress = Settings{}.probeAddress;
            relaunchAndPlay();
        }
        EXPECT_EQ(lastUpload()["punctaj"], 333);
        EXPECT_EQ(stored(kAccountFile)["punctaj"], 333);
        EXPECT_EQ(stored(kAccountFile)["rateGame"], false);
        EXPECT_FALSE(stored(kAccountFile).contains("_arrTimp"));
        // The guest's own file stays as it was.
        EXPECT_EQ(stored(kName), game(333));
    }
}

TEST_F(Mirror, SpeaksFormsAndCarriesWhatItDoesNotKnow) {
    Json record = game(222);
    // Holds a date, a value of mixed types and an unknown key with characters that form encoding
    // must escape. All three have to come back unchanged.
    record.update({{"timeSpin", "2026-03-10T08:30:00.250Z"}, {"_timpShare", {1, "a"}}, {"olderKey", "ă+&%"}});
    prepare(kNoGame, record);
    relaunchAndPlay();
    EXPECT_EQ(saved().timeSpin.get(), parseDate("2026-03-10T08:30:00.250Z"));

    const Json sent = lastUpload();
    for (const char* key : {"timeSpin", "_timpShare", "olderKey"}) EXPECT_EQ(sent[key], record[key]);
    for (const char* key : {"rateGame", "timeCrates"}) EXPECT_FALSE(sent.contains(key)) << key;
    // Every key in the device file except rateGame must also be sent, so a new saved field that is
    // not uploaded fails here.
    for (const auto& [key, value] : stored(kAccountFile).get<std::map<std::string, Json>>()) {
        EXPECT_TRUE(key == "rateGame" || sent.contains(key)) << key << " is not mirrored";
    }

    const LoopbackServer::Post load = server.posts("/get.php").at(0);
    EXPECT_EQ(load.contentType, "application/x-www-form-urlencoded");
    EXPECT_THAT(load.fields, testing::ElementsAre(testing::Pair("instanceGame", "com.example.zestoria"),
                                                  testing::Pair("instanceUser", kAccount)));
    // A save carries the same two identifying fields as a load, along with its data.
    EXPECT_THAT(server.posts("/save.php").at(0).fields, testing::IsSupersetOf(load.fields));
}

TEST_F(Mirror, AnyFailedLoadPlaysOnTheDeviceCopyAndSendsNothing) {
    // A valid record with other coins than the device copy. If one of the damaged answers were
    // accepted, the balance would show 222 instead of 111.
    const std::string sound = jsonText(game(222));
    const LoopbackServer::Answer answers[] = {
        {.body = sound, .status = 500},
        {.body = sound, .cutShort = true},
        {.body = sound.substr(0, 20)},
        {.body = ""},
        {.body = "[]"},
        {.body = "null"},
        {.body = "<html>Sign in to this network</html>"},
        {.body = R"({"xp":1,"pad":")" + std::string(2 << 20, 'x') + "\"}"},
        {.body = R"({"xp":1,"_arrTimp":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {.body = sound, .held = true},
    };
    for (const LoopbackServer::Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 30));
        prepare(game(111), kNoGame);
        server.answer("/get.php", answer);
        // The held answer does not arrive, so without patience the load gives up at once.
        if (answer.held) player.network.patience = 0s;
        relaunchAndPlay();
        EXPECT_FALSE(vars()._saveDataBol);
        EXPECT_EQ(saved().punctaj.get(), 111);
        player.quit();
        // Counted after quitting, since an upload at exit could overwrite a good record that
        // merely failed to load.
        EXPECT_EQ(uploads(), 0u);
    }
}

TEST_F(Mirror, AGameBegunWhileTheServerWasDownMustBeAheadToWin) {
    // The server's game is at level 3 with 40 xp. Level is compared first, so level 1 with 99 xp
    // loses; at the same level xp decides, so 39 loses and 41 wins.
    const struct {
        int level, xp, kept, backedUp;
    } rows[] = {{1, 99, 222, 111}, {3, 39, 222, 111}, {3, 41, 111, 222}, {4, 0, 111, 222}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ", xp " << row.xp);
        prepare(kNoGame, game(222, 3, 40));
        // With no server to reach and no device copy, a new game begins, and the next lines give
        // it the progress of the row.
        player.options.settings.saveServer = LoopbackServer::kNobody;
        relaunchAndPlay();
        saved().store.data().update(game(111, row.level, row.xp));
        relaunchAndPlay();  // a second run without the server must not forget how the game began

        player.options.settings.saveServer = server.url();
        relaunchAndPlay();
        EXPECT_EQ(lastUpload()["punctaj"], row.kept);
        // The losing copy is kept in a separate backup file.
        EXPECT_EQ(stored(kAccountFile + "Backup")["punctaj"], row.backedUp);

        // Far ahead of the device copy, yet it must not win: the comparison is made only once.
        server.answer("/get.php", {jsonText(game(555, 50))});
        relaunchAndPlay();
        EXPECT_EQ(saved().punctaj.get(), row.kept) << "once settled, the device copy wins again";
    }
}

TEST_F(Mirror, SavesQueueBehindTheOneInFlightAndTheNewestIsSentAtExit) {
    prepare(game(111), kNoGame);
    // The first save gets no answer and stays in flight while the loop below saves three more
    // times.
    server.answer("/save.php", {.held = true});
    player.network.patience = 1ms;
    relaunchAndPlay();
    for (const int coins : {1, 2, 3}) {
        saved().punctaj.set(coins);
        saveGame(vars());
        player.wait(kStep);
    }

    server.answer("/save.php", {"not a number"});
    EXPECT_EQ(lastUpload()["punctaj"], 3);
    // The held upload and the newest one. The saves with 1 and 2 coins were replaced while they
    // waited.
    EXPECT_EQ(uploads(), 2u);
}

TEST_F(Mirror, WhatIsPaidOutAsTheAppEndsReachesTheServer) {
    prepare(game(111), kNoGame);
    relaunchAndPlay();
    player.wait(1s);
    // Pays out while the app is already ending: 111 and 100 make 211, which the final upload must
    // include.
    vars()._mcRoot->on(player.runtime().stage(), kExit, [this] {
        saved().punctaj.add(100);
        saveGame(vars());
    });
    EXPECT_EQ(lastUpload()["punctaj"], 211);
}

TEST_F(Mirror, AGuestNeverReachesTheServer) {
    startWith();
    saveGame(vars());
    // Quitting is part of the test, because the app also saves at exit.
    player.quit();
    EXPECT_THAT(player.journal.requests, testing::Each(testing::Not(testing::HasSubstr(server.url()))));
}

TEST_F(Mirror, ARecordOfNonsenseStillPlays) {
    writeSave();
    // A freshly written save supplies the known keys, so each of them receives the nonsense value.
    const Json keys = stored(kName);
    const Json nonsense[] = {"text", -5, 1e300, true, Json::array(), {{"a", 1}}, {-1, {1e99, "x"}, nullptr}};
    for (const Json& value : nonsense) {
        SCOPED_TRACE(jsonText(value));
        Json record{{"timeSpin", value}, {"timeCrates", value}};
        for (const auto& entry : keys.items()) record[entry.key()] = value;
        // Comes after the loop, which has overwritten these two as well. They make the record
        // count as a game with known coins.
        record.update({{"_firstBol", false}, {"punctaj", 222}});
        prepare(kNoGame, record);
        relaunchAndPlay();
        player.wait(5s);
        EXPECT_EQ(player.clip("mcPunctaj.txtPunctaj").text(), std::to_string(saved().punctaj.get()));
        // Not an exact match, because coins may be added during the five seconds; the loaded ones
        // must not be lost.
        EXPECT_GE(saved().punctaj.get(), 222);
        EXPECT_GE(saved().stationLevel(Station::Food), 1);
    }
}

}  // namespace
}  // namespace zest
