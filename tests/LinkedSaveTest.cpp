#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/GameTest.h"

// A save that the player keeps on a disk of their own, through a link in the game's folder.

namespace zest {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr int kCoins = 4321;
/// The coins of the last good copy beside the file that the link leads to, and of the one beside the link.
constexpr int kBesideItsFile = kCoins - 1;
constexpr int kBesideTheLink = kCoins - 2;
constexpr int kStarts = 3;
const std::string kSave = std::string(Guest::kName) + ".json";

int coinsIn(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in).at("punctaj").get<int>();
}

/// The player's own disk, which is plugged in as `stick/` and away as `unplugged/`.
class Stick {
public:
    explicit Stick(const ScratchFolder& data) : _data(data) {}

    std::string operator/(const std::string& name) const { return _disk / ("stick/" + name); }
    /// The save's name in the game's folder, where the link is.
    std::string save() const { return _data / kSave; }

    /// Moves the save onto the disk, and its last good copy if asked, and links to it from the game's folder.
    void takeTheSave(bool withItsCopy, bool relatively = false) {
        fs::create_directory(_disk / "stick");
        fs::rename(save(), *this / "save.json");
        if (withItsCopy) fs::rename(save() + ".bak", *this / "save.json.bak");
        const fs::path target = *this / "save.json";
        fs::create_symlink(relatively ? fs::relative(target, _data.path()) : target, save());
        link = fs::read_symlink(save());
    }

    /// Writes a copy of the save on the disk that holds these coins.
    void writeCopy(const std::string& file, int coins) const {
        std::ifstream in(*this / "save.json");
        nlohmann::json record = nlohmann::json::parse(in);
        record["punctaj"] = coins;
        std::ofstream(file) << record.dump();
    }

    void unplug() const { fs::rename(_disk / "stick", _disk / "unplugged"); }
    void plugIn() const { fs::rename(_disk / "unplugged", _disk / "stick"); }

    /// Every name on the disk, folders too, with the bytes of each file.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(_disk.path())) {
            const std::string name = fs::relative(entry.path(), _disk.path());
            found[name] = entry.is_directory() ? "" : _disk.read(name);
        }
        return found;
    }

    int damagedFiles() const {
        int count = 0;
        for (const std::string& folder : {_data.path(), _disk.path() + "/stick"}) {
            std::error_code unplugged;
            for (const auto& entry : fs::directory_iterator(folder, unplugged)) {
                count += entry.path().filename().string().find(".damaged-") != std::string::npos;
            }
        }
        return count;
    }

    /// As the player made it.
    fs::path link;

private:
    const ScratchFolder& _data;
    ScratchFolder _disk;
};

class SaveOnAStick : public GameTest {
protected:
    /// A guest's save with these coins, which has been played once.
    void playOnce() {
        startWith([](SavedGame& save) { save.punctaj.set(kCoins); });
        player.quit();
    }

    Stick stick{folder};
};

/// What befalls the disk or the file on it between two runs.
struct Befalling {
    const char* name;
    void (*befall)(Stick& stick);
    /// Whether the first start comes back from the copy beside the link rather than from the one beside the
    /// file.
    bool fromBesideTheLink;
    /// Nothing can be saved while the disk is away; each start comes back alike.
    bool unplugged = false;
    int keptAside = 0;
};

void PrintTo(const Befalling& befalling, std::ostream* out) {
    *out << befalling.name;
}

const Befalling kBefallings[] = {
    {"TheFileItLeadsToIsDeleted",
     [](Stick& stick) {
         stick.takeTheSave(true);
         stick.writeCopy(stick / "save.json.bak", kBesideItsFile);
         stick.writeCopy(stick.save() + ".bak", kBesideTheLink);
         fs::remove(stick / "save.json");
     },
     false},
    {"TheMovedFileIsDamaged",
     [](Stick& stick) {
         stick.takeTheSave(false, true);
         stick.writeCopy(stick.save() + ".bak", kBesideTheLink);
         std::ofstream(stick / "save.json") << "{\"punct";
     },
     true, false, 1},
    {"ItsDiskIsNotMounted",
     [](Stick& stick) {
         stick.takeTheSave(true);
         stick.writeCopy(stick / "save.json.bak", kBesideItsFile);
         stick.writeCopy(stick.save() + ".bak", kBesideTheLink);
         stick.unplug();
     },
     true, true},
};

class LinkedSave : public SaveOnAStick, public testing::WithParamInterface<Befalling> {};

TEST_P(LinkedSave, ComesBackFromTheRightCopyAndKeepsItsLink) {
    playOnce();
    const Befalling& befalling = GetParam();
    befalling.befall(stick);
    const auto onTheDisk = stick.contents();
    const int cameBackWith = befalling.fromBesideTheLink ? kBesideTheLink : kBesideItsFile;
    const std::string copy = befalling.fromBesideTheLink ? stick.save() + ".bak" : stick / "save.json.bak";

    // Each run plays on from the last one, but while the disk is away nothing is saved.
    for (int run = 1; run <= kStarts; ++run) {
        const bool comesBack = run == 1 || befalling.unplugged;
        testing::internal::CaptureStderr();
        start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saved().punctaj.get(), comesBack ? cameBackWith : kCoins + run - 1) << "run " << run;
        if (comesBack) {
            EXPECT_THAT(said, HasSubstr("going on with its last good copy, " + copy)) << "run " << run;
        }
        saved().punctaj.set(kCoins + run);
        player.quit();
        EXPECT_EQ(fs::read_symlink(stick.save()), stick.link) << "run " << run;
    }

    if (befalling.unplugged) {
        EXPECT_EQ(stick.contents(), onTheDisk);
        stick.plugIn();
        start();
        EXPECT_EQ(saved().punctaj.get(), kCoins);
        player.quit();
    } else {
        EXPECT_EQ(coinsIn(stick / "save.json"), kCoins + kStarts);
        EXPECT_EQ(coinsIn(stick / "save.json.bak"), kCoins + kStarts - 1);
    }
    EXPECT_EQ(fs::read_symlink(stick.save()), stick.link);
    EXPECT_EQ(stick.damagedFiles(), befalling.keptAside);
}

INSTANTIATE_TEST_SUITE_P(Each, LinkedSave, testing::ValuesIn(kBefallings),
                         [](const testing::TestParamInfo<Befalling>& befalling) {
                             return std::string(befalling.param.name);
                         });

TEST_F(SaveOnAStick, ADiskThatGoesOrComesInPlayIsLeftAsItWasForTheNextStart) {
    playOnce();
    stick.takeTheSave(false);
    fs::permissions(stick / "save.json", fs::perms(0644));
    start();
    saved().punctaj.set(kCoins + 1);
    player.quit();
    EXPECT_EQ(coinsIn(stick / "save.json"), kCoins + 1);
    EXPECT_EQ(fs::status(stick / "save.json").permissions(), fs::perms(0644));

    start();
    stick.unplug();
    const auto onTheDisk = stick.contents();
    testing::internal::CaptureStderr();
    saved().punctaj.set(kCoins + 2);
    saved().flush();
    saved().punctaj.set(kCoins + 3);
    player.quit();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("warning: cannot save " + stick / "save.json" +
                                " (no such file or directory), so progress will not be saved"));
    EXPECT_EQ(said.find("cannot save"), said.rfind("cannot save")) << "told once";
    EXPECT_EQ(stick.contents(), onTheDisk);

    stick.plugIn();
    start();
    EXPECT_EQ(saved().punctaj.get(), kCoins + 1);
    saved().punctaj.set(kCoins + 5);
    player.quit();

    // Away at the start and back in play: the save on it is newer than the copy that the game went on from.
    stick.unplug();
    start();
    EXPECT_EQ(saved().punctaj.get(), coinsIn(stick.save() + ".bak"));
    stick.plugIn();
    const auto backOnTheDisk = stick.contents();
    for (int save = 0; save < 2; ++save) {
        saved().punctaj.set(kCoins + 9 + save);
        saved().flush();
    }
    player.quit();
    EXPECT_EQ(stick.contents(), backOnTheDisk);
    start();
    EXPECT_EQ(saved().punctaj.get(), kCoins + 5);
    EXPECT_EQ(fs::read_symlink(stick.save()), stick.link);
}

}  // namespace
}  // namespace zest
