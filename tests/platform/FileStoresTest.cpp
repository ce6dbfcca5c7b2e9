#include "platform/files/FileStores.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/ScratchFolder.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives, no file of this process can grow past a size.
class FullDisk {
public:
    /// The system either kills the process that tries (`SIG_DFL`) or fails its write (`SIG_IGN`).
    FullDisk(rlim_t room, void (*onOverflow)(int)) : _handler(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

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
    folder.write("game.json", "{ \"coins\":   5 }");
    save(5);
    EXPECT_EQ(folder.read("game.json"), "{ \"coins\":   5 }");
}

TEST_F(StoresOnDisk, EachDamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    save(1);
    save(2);
    int count = 0;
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

TEST_F(StoresOnDisk, BeingKilledAtAnyByteOfASaveLeavesTheOldStoreWhole) {
    save("old");
    for (const rlim_t written : {0, 1, 4096}) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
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

TEST_F(StoresOnDisk, ASaveThatFailsOnAFullDiskIsLoggedAndTriedAgain) {
    save("old");
    FileStores stores(folder.path());
    stores.open("game").data()["coins"] = std::string(10'000, 'n');
    testing::internal::CaptureStderr();
    {
        const FullDisk disk(4096, SIG_IGN);
        stores.flushAll();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
    EXPECT_EQ(load(), "old");
    stores.flushAll();
    EXPECT_EQ(load(), std::string(10'000, 'n'));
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
    for (const std::string& name : names)
        EXPECT_EQ(FileStores(folder / "data").open(name).data()["name"], name);
}

}  // namespace
}  // namespace zest
