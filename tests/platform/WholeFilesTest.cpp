/*
 * Checks on real folders how a file is replaced as a whole by way of a draft beside it. The tests
 * cover creating a draft where the name is taken, clearing drafts that were left behind, and the
 * permissions of the result. A second scratch folder holds the targets of links, so that a write
 * or removal that followed a link would show there.
 */
#include "platform/files/WholeFiles.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/ScratchFolder.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

TEST(Drafts, ANameThatIsTakenIsNeitherWrittenNorFollowed) {
    ScratchFolder folder;
    ScratchFolder elsewhere;
    elsewhere.write("letter.txt", "Dear cook,");
    folder.write("plain", "the player's");
    fs::create_symlink(elsewhere / "letter.txt", folder / "link");
    // Opening this link for writing in the usual way would create its missing target, which the
    // listing of the other folder would then reveal.
    fs::create_symlink(elsewhere / "nothing-yet.txt", folder / "dangling");

    for (const char* name : {"plain", "link", "dangling"}) {
        // Cleared each round, so that EEXIST from the name before cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(createDraft(folder / name), -1) << name;
        EXPECT_EQ(errno, EEXIST) << name;
    }
    EXPECT_EQ(folder.read("plain"), "the player's");
    EXPECT_THAT(elsewhere.list(), ElementsAre("letter.txt"));
    EXPECT_EQ(elsewhere.read("letter.txt"), "Dear cook,");

    const int fresh = createDraft(folder / "free");
    EXPECT_GE(fresh, 0);
    close(fresh);
}

TEST(Drafts, AWriteRemovesTheDraftsThatKilledWritesLeftAndNothingThatLooksLikeThem) {
    ScratchFolder folder;
    ScratchFolder elsewhere;
    elsewhere.write("letter.txt", "Dear cook,");
    folder.write("dish.png", "old");
    for (const char* left : {"dish.png.new-Ab3xY9", "dish.png.new-000000"}) folder.write(left, "cut short");
    // A draft's name ends in exactly six letters or digits. Here "ab.txt" has six characters but
    // one is a dot, the next two have five and seven, and the last belongs to another file.
    const std::vector<std::string> lookalikes{"dish.png.new-ab.txt", "dish.png.new-abcde",
                                              "dish.png.new-abcdefg", "other.png.new-abcdef"};
    for (const std::string& name : lookalikes) folder.write(name, "the player's");
    // This name and the next do fit the pattern, with six letters each, but a folder and a link
    // are not drafts and must stay.
    fs::create_directory(folder / "dish.png.new-folder");
    fs::create_symlink(elsewhere / "letter.txt", folder / "dish.png.new-linked");

    replaceFile(folder / "dish.png", "new");

    EXPECT_THAT(folder.list(),
                ElementsAre("dish.png", "dish.png.new-ab.txt", "dish.png.new-abcde", "dish.png.new-abcdefg",
                            "dish.png.new-folder", "dish.png.new-linked", "other.png.new-abcdef"));
    EXPECT_EQ(folder.read("dish.png"), "new");
    for (const std::string& name : lookalikes) EXPECT_EQ(folder.read(name), "the player's");
    EXPECT_EQ(elsewhere.read("letter.txt"), "Dear cook,");
}

TEST(Drafts, AWriteKeepsTheFilesPermissionsButItsOwnersAndMakesNoFolder) {
    ScratchFolder folder;
    // The owner always ends up with read and write, and the other bits are kept: 0640 stays, while
    // 0400 and 0 become 0600. That also lets the next round write the file again.
    for (const auto& [before, after] : {std::pair{0644, 0644}, {0640, 0640}, {0400, 0600}, {0, 0600}}) {
        folder.write("shared.json", "{}");
        fs::permissions(folder / "shared.json", fs::perms(before));
        replaceFile(folder / "shared.json", "{\"coins\":1}");
        EXPECT_EQ(fs::status(folder / "shared.json").permissions(), fs::perms(after)) << before;
    }

    // This mask would cut 0666 down to 0200, yet a new file must come out as 0600. The mask
    // belongs to the whole process, so it is put back before anything else is done.
    const mode_t mask = umask(0477);
    replaceFile(folder / "new.json", "{}");
    umask(mask);
    EXPECT_EQ(fs::status(folder / "new.json").permissions(), fs::perms(0600));
    fs::remove(folder / "new.json");

    EXPECT_THROW(replaceFile(folder / "gone/save.json", "{}"), std::system_error);
    // Neither the missing folder nor a stray draft may be left behind by the failed write.
    EXPECT_THAT(folder.list(), ElementsAre("shared.json"));
}

}  // namespace
}  // namespace zest
