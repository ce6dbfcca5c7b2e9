#include <filesystem>

#include "support/GameTest.h"

namespace zest {
namespace {

/// The guest's save is lost between two runs, while its last good copy is whole.
class LostSave : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void loseTheSave() const {
        const std::string file = folder / (std::string(kName) + ".json");
        std::filesystem::remove(file);
        // As when the save lives on a disk that is now unplugged.
        if (GetParam()) std::filesystem::create_symlink(folder / "unplugged/save.json", file);
    }
};

TEST_P(LostSave, ThePlayersCoinsAreStillThereAfterTwoStarts) {
    startWith([](SavedGame& save) { save.punctaj.set(4321); });
    player.quit();
    ASSERT_TRUE(std::filesystem::is_regular_file(folder / (std::string(kName) + ".json.bak")));
    loseTheSave();
    for (int run = 1; run <= 2; ++run) {
        start();
        EXPECT_EQ(saved().punctaj.get(), 4321) << "run " << run;
        player.quit();
    }
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), 4321); });
}

INSTANTIATE_TEST_SUITE_P(DeletedOrADanglingLink, LostSave, testing::Bool());

}  // namespace
}  // namespace zest
