/*
 * Plays the game several times in a folder that was altered between two runs, and checks that the
 * coins carry over, that a copy one save behind is kept, and that the player's own files stay as
 * they were. Each row of the table becomes one test. Its function alters the folder after a first
 * normal run, and the loop then restarts the game and raises the coins by one per run. The row's
 * other fields steer the checks at the end. The player must quit before the folder is altered, so
 * that there is a save to remove, replace or move.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Deadline.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

// The first run leaves 4321 coins and run r then sets 4321 + r, so each number tells which run
// wrote a file.
constexpr int kCoins = 4321;
constexpr int kStarts = 3;
const std::string kSave = std::string(Guest::kName) + ".json";
/// A file of the player's own, outside the game's folder, that links in it may point to.
constexpr const char* kTheirs = "letter.txt";
constexpr const char* kTheirWords = "Dear cook,";

/// Something that the player, or their system, has left in the game's folder between two runs.
struct Oddity {
    const char* name;
    // Gets the game's folder first and the outside folder second. As a plain function pointer it
    // accepts only lambdas that capture nothing.
    void (*leave)(const std::string& folder, const std::string& elsewhere);
    /// How many files are kept aside as damaged, once and for all.
    int keptAside = 0;
    bool onAFullDisk = false;
    /// Where the save lives, if a link in the folder points there.
    bool keptElsewhere = false;
    /// What the player left that is no file of the game's, and stays as it is.
    std::string stays = {};
};

// GoogleTest finds this through the argument's namespace and prints the name in messages instead
// of the bytes of the struct.
void PrintTo(const Oddity& oddity, std::ostream* out) {
    *out << oddity.name;
}

void linkToTheirs(const std::string& at, const std::string& elsewhere) {
    fs::create_symlink(elsewhere + "/" + kTheirs, at);
}

// The photo keeps the folder from being empty, so a plain fs::remove cannot delete it.
void folderAt(const std::string& at) {
    fs::create_directory(at);
    std::ofstream(at + "/photo.png") << "a photo";
}

// A pipe opened for reading normally blocks until a writer comes, so a game that opened it like a
// plain file would hang. The name is cleared first because mkfifo fails on an existing one;
// fs::remove accepts a name that is absent.
void pipeAt(const std::string& at) {
    fs::remove(at);
    ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
}

// The names are built from kSave, which is ready by then because definitions in one source file
// are initialised from top to bottom.
const Oddity kOddities[] = {
    {"Deleted", [](const std::string& folder, const std::string&) { fs::remove(folder + "/" + kSave); }},
    {"FolderAtTheSavesDraftName",
     [](const std::string& folder, const std::string&) { folderAt(folder + "/" + kSave + ".new"); }, 0, false,
     false, kSave + ".new/photo.png"},
    {"FolderAtTheLastGoodCopysDraftName",
     [](const std::string& folder, const std::string&) { folderAt(folder + "/" + kSave + ".bak.new"); }, 0,
     false, false, kSave + ".bak.new/photo.png"},
    {"LinkAtTheSavesDraftName",
     [](const std::string& folder, const std::string& elsewhere) {
         linkToTheirs(folder + "/" + kSave + ".new", elsewhere);
     },
     0, false, false, kSave + ".new"},
    {"LinkAtTheLastGoodCopysDraftName",
     [](const std::string& folder, const std::string& elsewhere) {
         linkToTheirs(folder + "/" + kSave + ".bak.new", elsewhere);
     },
     0, false, false, kSave + ".bak.new"},
    {"PipeAtTheSavesName",
     [](const std::string& folder, const std::string&) { pipeAt(folder + "/" + kSave); }, 1},
    {"PipeAtTheLastGoodCopysName",
     [](const std::string& folder, const std::string&) { pipeAt(folder + "/" + kSave + ".bak"); }, 1},
    {"PipeAtTheDeviceProfilesName",
     [](const std::string& folder, const std::string&) { pipeAt(folder + "/gamePlayTime.json"); }, 1},
    {"DamagedWhileTheDiskIsFull",
     [](const std::string& folder, const std::string&) { std::ofstream(folder + "/" + kSave) << "{\"punct"; },
     1, true},
    {"LinkToASaveElsewhere",
     [](const std::string& folder, const std::string& elsewhere) {
         // The save and its last good copy move together, and the link alone stays behind. Later
         // saves must follow it and update both files over there.
         fs::rename(folder + "/" + kSave, elsewhere + "/save.json");
         fs::rename(folder + "/" + kSave + ".bak", elsewhere + "/save.json.bak");
         fs::create_symlink(elsewhere + "/save.json", folder + "/" + kSave);
     },
     0, false, true},
};

class SaveFolder : public GameTest, public testing::WithParamInterface<Oddity> {
protected:
    /// The coins of a save file.
    static int coinsIn(const std::string& file) {
        // A file that cannot be read, broken JSON or an absent key throws, which GoogleTest
        // reports as a failure of the test.
        std::ifstream in(file);
        return nlohmann::json::parse(in).at("punctaj").get<int>();
    }

    int damagedFiles(const std::string& in) const {
        return static_cast<int>(std::ranges::count_if(fs::directory_iterator(in), [](const auto& entry) {
            return entry.path().filename().string().find(".damaged-") != std::string::npos;
        }));
    }

    ScratchFolder elsewhere;
};

TEST_P(SaveFolder, TheGameGoesOnAndSavesWithoutTouchingAnythingElse) {
    startWith([](SavedGame& save) { save.punctaj.set(kCoins); });
    player.quit();
    // The letter has to exist before the folder is altered, or links to it would point at nothing.
    elsewhere.write(kTheirs, kTheirWords);
    GetParam().leave(folder.path(), elsewhere.path());
    const Deadline deadline(30s);

    // Each run plays on from the last one; on a full disk nothing can be saved, and each starts alike.
    for (int run = 1; run <= kStarts; ++run) {
        // Made anew in each pass and destroyed after quit(), so whatever is saved on the way out
        // meets the full disk too.
        std::optional<FullDisk> full;
        if (GetParam().onAFullDisk) full.emplace(0, SIG_IGN);
        start();
        // Runs 1, 2 and 3 expect 4321, 4322 and 4323. Rows that delete or damage the save expect
        // the same, so the coins must then come from another copy.
        EXPECT_EQ(saved().punctaj.get(), GetParam().onAFullDisk ? kCoins : kCoins + run - 1) << "run " << run;
        saved().punctaj.set(kCoins + run);
        player.quit();
    }
    // With room again, one run sets 4324 and the next 4325. It takes two for the save and its last
    // good copy both to hold coins set after the disk was full.
    if (GetParam().onAFullDisk) {
        start();
        saved().punctaj.set(kCoins + kStarts);
        player.quit();
        start();
        saved().punctaj.set(kCoins + kStarts + 1);
        player.quit();
    }

    const std::string home = GetParam().keptElsewhere ? elsewhere.path() : folder.path();
    const std::string save = home + (GetParam().keptElsewhere ? "/save.json" : "/" + kSave);
    EXPECT_EQ(coinsIn(save), kCoins + kStarts + (GetParam().onAFullDisk ? 1 : 0));
    // The copy trails the save by one run: 4323 behind 4324, or 4324 behind 4325 after the two
    // extra runs.
    EXPECT_EQ(coinsIn(save + ".bak"), kCoins + kStarts - (GetParam().onAFullDisk ? 0 : 1));
    if (GetParam().keptElsewhere) {
        // Throws if the link has been replaced by a plain file, even one with the right coins.
        EXPECT_EQ(fs::read_symlink(folder / kSave), save);
        // The exact list also rules out drafts and damaged copies left beside the save.
        EXPECT_THAT(elsewhere.list(), testing::ElementsAre(kTheirs, "save.json", "save.json.bak"));
    } else {
        EXPECT_THAT(elsewhere.list(), testing::ElementsAre(kTheirs));
    }
    EXPECT_EQ(elsewhere.read(kTheirs), kTheirWords);
    if (!GetParam().stays.empty()) {
        // symlink_status looks at the link itself, where fs::exists on the path would follow it to
        // the letter.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / GetParam().stays))) << GetParam().stays;
    }
    EXPECT_EQ(damagedFiles(folder.path()), GetParam().keptAside);
}

INSTANTIATE_TEST_SUITE_P(Each, SaveFolder, testing::ValuesIn(kOddities),
                         [](const testing::TestParamInfo<Oddity>& oddity) {
                             return std::string(oddity.param.name);
                         });

}  // namespace
}  // namespace zest
