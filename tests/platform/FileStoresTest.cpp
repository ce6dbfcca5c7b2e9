/*
 * Checks that saved games survive damage, lost files, full disks and kills. Many tests save
 * through one FileStores and read through a new one, so that what counts is what reached the disk.
 * Two saves in a row set the usual scene: the second leaves its value in game.json and the first
 * in game.json.bak, the last good copy. What cannot be read is moved to game.json.damaged-N, with
 * N counting up, and play goes on from the copy. The kill tests fork a child to do the saving and
 * read the folder from the parent.
 */
#include "platform/files/FileStores.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "support/Deadline.h"
#include "support/FullDisk.h"
#include "support/ScratchFolder.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoresOnDisk : public testing::Test {
protected:
    /// One run of the app that saves this value.
    void save(const Json& coins) {
        FileStores stores(folder.path());
        stores.open("game").data()["coins"] = coins;
        stores.flushAll();
    }

    /// What the next run finds.
    Json load() { return FileStores(folder.path()).open("game").data().value("coins", Json()); }

    ScratchFolder folder;
};

TEST_F(StoresOnDisk, AnUnchangedStoreIsNotWritten) {
    load();
    EXPECT_THAT(folder.list(), IsEmpty());
    // The odd spacing is the proof: a rewrite of the same value 5 would lose it.
    folder.write("game.json", "{ \"coins\":   5 }");
    save(5);
    EXPECT_EQ(folder.read("game.json"), "{ \"coins\":   5 }");
}

TEST_F(StoresOnDisk, EachDamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    save(1);
    save(2);
    int count = 0;
    // Cut short, not an object, empty, and nested 99,999 deep, which a parser that recurses
    // without limit could not survive. Each load finds 1, the copy, as 2 stood only in the file
    // overwritten first.
    for (const std::string& damage :
         {std::string("{\"coins\": 3"), std::string("[3]"), std::string(),
          "{\"coins\":" + std::string(99'999, '[') + std::string(99'999, ']') + "}"}) {
        folder.write("game.json", damage);
        EXPECT_EQ(load(), 1);
        const std::string aside = "game.json.damaged-" + std::to_string(++count);
        EXPECT_THAT(folder.list(), testing::Contains(aside));
        EXPECT_TRUE(folder.read(aside) == damage);
    }
    EXPECT_EQ(folder.read("game.json.damaged-1"), "{\"coins\": 3");
}

/// What can stand in a store file's place once it is lost, and so is kept aside for the player.
struct Loss {
    // Becomes part of the test's name, so only letters, digits and underscores will do.
    const char* name;
    std::function<void(const std::string& file)> leave;
    std::filesystem::file_type kept;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

// A link at the store's own name is no loss, as it says where the store lives; at its last good copy's
// name, it is.
const std::vector<Loss> kLosses{
    {"Nothing", [](const std::string&) {}, std::filesystem::file_type::not_found},
    {"Folder", [](const std::string& file) { std::filesystem::create_directory(file); },
     std::filesystem::file_type::directory},
    {"FileCutShort", [](const std::string& file) { std::ofstream(file) << "{\"coins\": "; },
     std::filesystem::file_type::regular},
    {"LinkToAFolder",
     [](const std::string& file) {
         std::filesystem::create_directory(file + "-photos");
         std::filesystem::create_symlink(file + "-photos", file);
     },
     std::filesystem::file_type::symlink},
    {"LinkInALoop", [](const std::string& file) { std::filesystem::create_symlink(file, file); },
     std::filesystem::file_type::symlink},
    {"LinkToAnUnpluggedDisk",
     [](const std::string& file) { std::filesystem::create_symlink("/media/unplugged/game.json", file); },
     std::filesystem::file_type::symlink},
};

class LostStores : public StoresOnDisk, public testing::WithParamInterface<Loss> {
protected:
    void lose(const std::string& name) const {
        std::filesystem::remove(folder / name);
        GetParam().leave(folder / name);
    }

    std::filesystem::file_type keptAside() const {
        // Looks at the link itself, not at what it points to, so a link must have been moved as a
        // link; nothing there gives not_found.
        return std::filesystem::symlink_status(folder / "game.json.damaged-1").type();
    }

    Json backup() const { return Json::parse(folder.read("game.json.bak")).at("coins"); }
};

// After the two saves the store holds 2 and its copy 1. Once 2 is lost, 1 is the value on this
// start and the next, and it is still the copy after 3 is saved.
TEST_P(LostStores, ALostFileGivesWayToItsLastGoodCopyForGood) {
    save(1);
    save(2);
    lose("game.json");
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("going on with its last good copy"));
    EXPECT_EQ(load(), 1);
    save(3);
    EXPECT_EQ(backup(), 1);
    EXPECT_EQ(keptAside(), GetParam().kept);
}

/// The same losses, of the last good copy too, where something is left to keep.
class LostBackups : public LostStores {};

TEST_P(LostBackups, WhatIsLeftIsKeptAndCopiesGoOn) {
    save(1);
    save(2);
    // With the store itself gone as well, the damaged copy is the last thing left. The load
    // therefore gives null, and two more saves are needed before there is a copy again, of 3.
    std::filesystem::remove(folder / "game.json");
    lose("game.json.bak");
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(), Json());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("game.json.bak is kept as"));
    EXPECT_EQ(keptAside(), GetParam().kept);
    save(3);
    save(4);
    EXPECT_EQ(backup(), 3);
}

const auto kNameOfLoss = [](const testing::TestParamInfo<Loss>& loss) {
    return std::string(loss.param.name);
};
// The cut ends depend on the order of kLosses: the unplugged link must stay last, as at the
// store's own name it is no loss, and Nothing must stay first, as it leaves nothing for
// LostBackups to find kept.
INSTANTIATE_TEST_SUITE_P(Each, LostStores, testing::ValuesIn(kLosses.begin(), kLosses.end() - 1),
                         kNameOfLoss);
INSTANTIATE_TEST_SUITE_P(Each, LostBackups, testing::ValuesIn(kLosses.begin() + 1, kLosses.end()),
                         kNameOfLoss);

TEST_F(StoresOnDisk, AFolderInThePlaceOfTheLastGoodCopyIsSetAsideAndCopiesGoOn) {
    save(1);
    std::filesystem::create_directories(folder / "game.json.bak/photos");
    testing::internal::CaptureStderr();
    save(2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("game.json.bak is kept as"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "game.json.damaged-1/photos"));
    EXPECT_EQ(Json::parse(folder.read("game.json.bak")).at("coins"), 1);
}

TEST_F(StoresOnDisk, BeingKilledAtAnyByteOfASaveLeavesTheOldStoreWhole) {
    save("old");
    for (const rlim_t written : {0, 1, 4096}) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            // 10,000 characters do not fit any of the limits, so the save cannot finish, and the
            // default action of the signal ends the child in the middle of it. Had it got through,
            // _exit(0) would fail the WIFSIGNALED check.
            const FullDisk disk(written, SIG_DFL);
            save(std::string(10'000, 'n'));
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Json::parse(folder.read("game.json")).at("coins"), "old");
    }
    save("new");
    EXPECT_EQ(load(), "new");
}

// A hundred kills; --gtest_repeat makes it thousands, at other moments each time.
TEST_F(StoresOnDisk, BeingKilledAtAnyMomentLeavesTheLastSaveOrTheOneUnderWay) {
    // One number repeated, so that front() tells which save it is and a mixture of two saves would
    // not compare equal. The length changes from each save to the next: 500 items for 0, 2300 for
    // 6, 800 for 8.
    const auto record = [](int number) { return Json(std::vector(500 + number % 7 * 300, number)); };
    const auto saveForEver = [&](int number, int reports) {
        // The report goes out before the next number is saved: hearing n means that n is on disk
        // and n + 1 may be under way.
        for (FileStores stores(folder.path()); write(reports, &number, sizeof number) > 0;
             stores.flushAll()) {
            stores.open("game").data()["coins"] = record(++number);
        }
    };
    int saved = 0;
    save(record(saved));
    for (int round = 0; round < 100; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) {
            saveForEver(saved, reports[1]);
            _exit(1);
        }
        // While the parent holds this end open too, reading would not come to an end after the
        // child's death, and the loop that hears the last reports would hang.
        close(reports[1]);
        const auto hearReport = [&] { return read(reports[0], &saved, sizeof saved) > 0; };

        // Timed by the length of one save, so that the kill can land anywhere in the next.
        hearReport();
        // start + length is the moment of the second report, and round / 100 of a save is added:
        // in round 50 the kill is aimed half a save later.
        const auto start = std::chrono::steady_clock::now();
        hearReport();
        const auto length = std::chrono::steady_clock::now() - start;
        while (std::chrono::steady_clock::now() < start + length + length * round / 100) continue;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (hearReport()) continue;
        close(reports[0]);

        const Json found = Json::parse(folder.read("game.json")).at("coins");
        // The kill may come after the save of n + 1 took its place but before its report, so both
        // are right.
        ASSERT_TRUE(found == record(saved) || found == record(saved + 1)) << "kill " << round;
        ASSERT_TRUE(Json::accept(folder.read("game.json.bak"))) << "kill " << round;
        saved = found.front();
    }
    // The drafts that kills have left do not pile up.
    load();
    EXPECT_THAT(folder.list(), ElementsAre("game.json", "game.json.bak"));
}

TEST_F(StoresOnDisk, ASaveThatFailsOnAFullDiskIsToldOnceAndTriedAgain) {
    save("old");
    std::vector<std::string> told;
    FileStores stores(folder.path(), [&told](const std::string& line) { told.push_back(line); });
    Json& coins = stores.open("game").data()["coins"];
    {
        const FullDisk disk(4096, SIG_IGN);
        coins = std::string(10'000, 'n');
        stores.flushAll();
        coins = std::string(10'000, 'm');
        stores.flushAll();
    }
    EXPECT_THAT(told, ElementsAre("cannot save " + folder / "game.json" +
                                  " (file too large), so progress will not be saved"));
    EXPECT_EQ(load(), "old");
    // Nothing is changed here: the value of the last failed flush is still owed and goes out as
    // soon as there is room.
    stores.flushAll();
    EXPECT_EQ(load(), std::string(10'000, 'm'));
}

TEST_F(StoresOnDisk, AFileThatCannotBeSetAsideIsNeitherWrittenOverNorWaitedOn) {
    // So long a name that nothing can be put beside it: no `.damaged-N`, last good copy or draft.
    const ScratchFolder elsewhere;
    // 250 and 5 make 255 bytes, the longest file name that common Linux file systems take.
    const std::string longest = std::string(250, 'x') + ".json";
    elsewhere.write(longest, "{\"coins\": ");
    save(1);
    save(2);
    std::filesystem::remove(folder / "game.json");
    std::filesystem::create_symlink(elsewhere / longest, folder / "game.json");

    const Deadline deadline(std::chrono::seconds(30));
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(), 1);
    // As the damaged file cannot be moved aside, this 3 is given up rather than written over it.
    save(3);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("(file name too long)"));
    EXPECT_EQ(elsewhere.read(longest), "{\"coins\": ");
    EXPECT_THAT(elsewhere.list(), ElementsAre(longest));
    EXPECT_EQ(load(), 1);
}

TEST_F(StoresOnDisk, ASaveThatCanBeReadAgainWhilePlayGoesOnFromACopyIsLeftForTheNextStart) {
    save(1);
    save(2);
    folder.write("game.json", "{\"coins\": ");
    std::optional<FileStores> stores;
    {
        // So that the copy that play goes on from is not written in its place at once.
        const FullDisk disk(0, SIG_IGN);
        stores.emplace(folder.path());
        EXPECT_EQ(stores->open("game").data()["coins"], 1);
    }
    // As a disk that could not be reached comes back, or the player mends the file.
    folder.write("mended", "{\"coins\": 9}");
    std::filesystem::rename(folder / "mended", folder / "game.json");
    // The file reads well again, with 9, so this 3 is not written over it, neither by the flush
    // nor when the stores go.
    stores->open("game").data()["coins"] = 3;
    stores->flushAll();
    EXPECT_EQ(folder.read("game.json"), "{\"coins\": 9}");
    stores.reset();
    EXPECT_EQ(load(), 9);
}

TEST_F(StoresOnDisk, WhateverIsDamagedAtEitherNameWhenASaveIsWrittenIsKeptAsideFirst) {
    // Renaming gives the name a new file, so another name of the old one, such as a linked copy,
    // is left as it was.
    const auto putInPlace = [this](const std::string& name, const std::string& bytes) {
        folder.write("elsewhere", bytes);
        std::filesystem::rename(folder / "elsewhere", folder / name);
    };
    const auto coinsIn = [this](const std::string& name) {
        return Json::parse(folder.read(name)).at("coins");
    };
    save(1);
    save(2);

    // Damaged while the game plays, neither is a good copy.
    FileStores stores(folder.path());
    Json& coins = stores.open("game").data()["coins"];
    coins = 3;
    putInPlace("game.json", "{\"coins\": 7");
    // The copy stays at 1, as the damaged 7 must not replace it. After the next flush it is the 3
    // saved here, with the damaged 6 kept as the second file.
    stores.flushAll();
    EXPECT_EQ(folder.read("game.json.damaged-1"), "{\"coins\": 7");
    EXPECT_EQ(coinsIn("game.json.bak"), 1);
    coins = 4;
    putInPlace("game.json.bak", "{\"coins\": 6");
    stores.flushAll();
    EXPECT_EQ(folder.read("game.json.damaged-2"), "{\"coins\": 6");
    EXPECT_EQ(coinsIn("game.json.bak"), 3);
    EXPECT_EQ(load(), 4);

    // Put in place after the first write of a recovery failed, where something damaged had the name and where
    // nothing had.
    for (const bool wasDamaged : {true, false}) {
        if (wasDamaged) {
            putInPlace("game.json", "{\"coins\": ");
        } else {
            std::filesystem::remove(folder / "game.json");
        }
        std::optional<FileStores> recovering;
        {
            const FullDisk disk(0, SIG_IGN);
            recovering.emplace(folder.path());
            recovering->open("game").data()["coins"] = 5;
        }
        putInPlace("game.json", "{\"coins\": 8");
        // What took the name since the failed write must be kept too. The first pass thus leaves
        // two files, numbers 3 and 4, the second just one, 5.
        recovering->flushAll();
        recovering.reset();
        EXPECT_EQ(load(), 5) << wasDamaged;
    }
    EXPECT_EQ(folder.read("game.json.damaged-3"), "{\"coins\": ");
    EXPECT_EQ(folder.read("game.json.damaged-4"), "{\"coins\": 8");
    EXPECT_EQ(folder.read("game.json.damaged-5"), "{\"coins\": 8");
}

TEST_F(StoresOnDisk, ASaveCutShortBetweenItsTwoStepsLeavesNoDraftBehindTheNext) {
    save(1);
    // The last good copy had become the save's second name when the save's new file was still to come.
    std::filesystem::remove(folder / "game.json.bak");
    // POSIX has a rename between two names of one file do nothing, so a draft linked to the save
    // could be left over when renamed to the copy's name.
    std::filesystem::create_hard_link(folder / "game.json", folder / "game.json.bak");
    save(2);
    EXPECT_THAT(folder.list(), ElementsAre("game.json", "game.json.bak"));
    EXPECT_EQ(Json::parse(folder.read("game.json.bak")).at("coins"), 1);
}

TEST_F(StoresOnDisk, AStoreInAnUnwritableFolderWorksInMemoryAndIsSavedOnceItCanBe) {
    folder.write("blocked", "a file where the folder should be");
    FileStores stores(folder / "blocked");
    stores.open("game").data()["coins"] = 7;
    stores.flushAll();
    std::filesystem::remove(folder / "blocked");
    stores.flushAll();
    EXPECT_EQ(Json::parse(folder.read("blocked/game.json")).at("coins"), 7);
}

TEST_F(StoresOnDisk, AnyNameGetsAFileOfItsOwnInsideTheFolder) {
    // Among these are names that a careless mapping would merge: a/b with its own escaped
    // spelling, a with a name that goes on after a null byte, and two that differ only in their
    // last character, far past the length of a file name.
    const std::vector<std::string> names{"../out",
                                         folder / "out",
                                         "..",
                                         "",
                                         "a/b",
                                         "a%2Fb",
                                         std::string("a\0b", 3),
                                         "a",
                                         std::string(999, 'x') + "1",
                                         std::string(999, 'x') + "2"};
    FileStores stores(folder / "data");
    for (const std::string& name : names) stores.open(name).data()["name"] = name;
    stores.flushAll();

    EXPECT_THAT(folder.list(), ElementsAre("data"));
    EXPECT_EQ(folder.list("data").size(), names.size());
    for (const std::string& name : names) {
        EXPECT_EQ(FileStores(folder / "data").open(name).data()["name"], name);
    }
}

}  // namespace
}  // namespace zest
