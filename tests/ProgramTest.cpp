/*
 * Runs the built executable as a child process and judges it by its exit status, its output, the
 * files it leaves and what appears on a display. Program covers runs that need no display, while
 * ProgramOnScreen starts a virtual X server of its own and plays the user through xdotool. Games
 * that reach the screen are mostly handled in one order: launch, wait with eventually for
 * something visible from outside, end the game, then check the result. A positive result is the
 * game's own exit code, and a negative one is the signal that killed it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>

#include "support/Process.h"

// The real executable, as a player starts it.

namespace zest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Words = std::vector<std::string>;

/// Tries until it succeeds, or until even a busy machine has had time enough.
bool eventually(const std::function<bool()>& attempt) {
    // The limit is looked at between attempts, so an attempt that blocks is not cut short.
    // Attempts follow each other without a pause and must bear being repeated.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    while (std::chrono::steady_clock::now() < limit) {
        if (attempt()) return true;
    }
    return false;
}

class Program : public testing::Test {
protected:
    /// As CI starts it, where nobody could close a message box.
    Process launch(const Words& arguments) const { return start({"CI=true"}, arguments); }

    /// As a desktop menu starts it: nobody sees what it writes to the standard error stream.
    Process launchFromMenu(const Words& arguments) const { return start({}, arguments); }

    void expectRefusal(const Words& arguments, const std::string& reason) const {
        Process game = launch(arguments);
        // Waiting here first means that a game which starts after all fails the test instead of
        // holding up finish.
        ASSERT_TRUE(eventually([&] { return !game.running(); })) << reason;
        EXPECT_GT(game.finish(), 0) << reason;
        // The pattern must match the whole output, so a second line fails it. The reason is part
        // of the pattern: the dot in config.json matches any character.
        EXPECT_THAT(game.output(), MatchesRegex("zestoria: [^\n]*" + reason + "[^\n]*\n"));
    }

    ScratchFolder folder;
    // Tests that install the game point this at their own copy before they launch.
    std::string executable = ZESTORIA_PROGRAM;
    // While this is empty, a game whose settings are accepted ends with the refusal "no display".
    std::string display;

private:
    // The words are in the order that env expects: its option, the variables, the program, then
    // the program's arguments. With the environment cleared, HOME leads into the scratch folder,
    // so the player's real data is not touched.
    Process start(Words words, const Words& arguments) const {
        // There is no sound device. Graphics drivers keep memory to the end, which is not the game's leak.
        words.insert(words.begin(), {"--ignore-environment", "DISPLAY=" + display, "HOME=" + folder.path(),
                                     "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0"});
        words.push_back(executable);
        words.insert(words.end(), arguments.begin(), arguments.end());
        return Process(words);
    }
};

/// With a display of 1280 by 720 that has no graphics card and no window manager.
class ProgramOnScreen : public Program {
protected:
    void SetUp() override {
        // The server writes its number and a line break once it is ready. Waiting for the break
        // avoids reading 1 out of 10; a server that has died also ends the wait, and the next
        // check then fails. An output of 99 makes the display :99.
        ASSERT_TRUE(eventually([this] { return _server.output().ends_with('\n') || !_server.running(); }));
        ASSERT_THAT(_server.output(), MatchesRegex("[0-9]+\n"));
        display = ":" + std::to_string(std::stoi(_server.output()));
    }

    bool onDisplay(const std::string& command) const {
        return Process({"DISPLAY=" + display, "sh", "-c", command}).finish() == 0;
    }

    bool xdotool(const std::string& command) const { return onDisplay("xdotool " + command); }

    /// A message box of one line, as the game shows it when its errors would go unseen.
    bool boxShows(const std::string& title) const {
        // With no window manager the windows are direct children of the root, so this list has
        // them. The title stands inside single quotes for the shell and must not contain one.
        return onDisplay("xwininfo -root -children | grep -qF '\"" + title + "\"'");
    }

    /// The box lies a third of the way down the display, with its button under its text.
    bool pressOk() const { return xdotool("mousemove 640 279 click 1"); }

    bool windowOpens() const {
        // The search exits with a failure as long as no visible window has that name, so it can
        // simply be tried again.
        return eventually([this] { return xdotool("search --onlyvisible --name Zestoria"); });
    }

    void endDisplay() const { _server.signal(SIGTERM); }

private:
    // The server picks a free display number itself, so runs side by side do not collide. Thanks
    // to exec it takes the shell's place, and the signal from endDisplay reaches it directly.
    Process _server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null"}};
};

TEST_F(Program, PrintsItsHelpAndVersionWithoutADisplay) {
    for (const auto& [flag, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Zestoria 1."}}) {
        Process game = launch({flag});
        EXPECT_EQ(game.finish(), 0);
        EXPECT_THAT(game.output(), HasSubstr(text));
    }
}

TEST_F(Program, BadInputGivesOneLineAndWritesNothing) {
    const std::string config = folder / "config.json";
    expectRefusal({"--fullscreen"}, "--fullscreen");
    expectRefusal({"--data-dir"}, "--data-dir");
    expectRefusal({"--data-dir", ""}, "--data-dir");
    expectRefusal({"--config", config}, "config.json does not exist");
    expectRefusal({"--config", folder.path()}, "is a folder");
    // Opening a pipe for reading waits for a writer, so a game that opened it without looking at
    // its type would hang and run into the time limit.
    ASSERT_EQ(mkfifo(config.c_str(), 0600), 0);  // no writer ever comes
    expectRefusal({"--config", config}, "config.json is not a file");
    // The pipe has to go first, or writing the next config.json would itself wait for a reader.
    std::filesystem::remove(config);
    // That is 1,048,577 bytes, one more than the limit.
    folder.write("config.json", std::string((1 << 20) + 1, ' '));
    expectRefusal({"--config", config}, "config.json is larger than 1 MiB");
    // The key with an escaped line break must still give a single line of output. The last text is
    // sound, so that run gets past the settings and stops at the display.
    for (const auto& [text, reason] : {std::pair{"{\"storeId\": ", "not one JSON object"},
                                       {"[]", "not one JSON object"},
                                       {"{\"storeId\": 5}", "needs a text for \"storeId\""},
                                       {"{\"store\\nId\": \"\"}", "unknown setting"},
                                       {"{\"storeId\": \"fine\"}", "no display"}}) {
        folder.write("config.json", text);
        expectRefusal({"--config", config}, reason);
    }
    // HOME is this folder too, so a data folder made by a refused run would show up here.
    EXPECT_THAT(folder.list(), ElementsAre("config.json"));
}

TEST_F(Program, TheDesktopEntryStartsTheInstalledGameWhateverThePrefix) {
    // The second prefix has a space and an inner folder, which an unquoted Exec line would not
    // survive.
    for (const std::string prefix : {"usr", "My Games/zestoria"}) {
        Process install({ZESTORIA_CMAKE, "--install", ZESTORIA_BUILD, "--prefix", folder / prefix});
        ASSERT_EQ(install.finish(), 0) << install.output();
        const std::string entry = folder.read(prefix + "/share/applications/zestoria.desktop");
        std::smatch program;
        ASSERT_TRUE(std::regex_search(entry, program, std::regex("\nExec=\"([^\"]*)\"\n"))) << entry;
        // From here on launch runs the program that the entry names, not the one in the build
        // folder.
        executable = program[1];
        EXPECT_EQ(executable, folder / prefix + "/bin/zestoria");
        EXPECT_EQ(launch({"--version"}).finish(), 0);
        EXPECT_THAT(folder.list(prefix + "/share/doc/zestoria"),
                    ElementsAre("font-licence.txt", "soundfont-licence.txt"));
    }
}

TEST_F(ProgramOnScreen, EscapeAndAClickOnYesOfTheStretchedStageEndIt) {
    Process game = launch({});
    ASSERT_TRUE(windowOpens());
    // Until the title is up, both do nothing.
    ASSERT_TRUE(
        eventually([&] { return xdotool("mousemove 560 470 key Escape click 1") && !game.running(); }));
    EXPECT_EQ(game.finish(), 0) << game.output();
    // Without --data-dir the game keeps its data below HOME.
    EXPECT_THAT(folder.list(".local/share/zestoria"), testing::Contains("gamePlayTime.json"));
}

TEST_F(ProgramOnScreen, ADisplayThatGoesEndsItAsClosingTheWindowDoes) {
    // The server goes last, as nothing can be shown after it.
    const std::vector<std::pair<std::string, std::function<void()>>> ends{
        {"window", [this] { ASSERT_TRUE(xdotool("search --name Zestoria windowclose")); }},
        {"server", [this] { endDisplay(); }}};
    // Each ending has a data folder of its own, so the file checked below cannot come from the
    // other run. The window is destroyed outright, without the game being asked to close it.
    for (const auto& [name, end] : ends) {
        Process game = launch({"--data-dir", folder / name});
        // The title has set the sound switches by then, and only the end of the game writes them.
        ASSERT_TRUE(eventually([&] { return game.output().find("view: Start game") != std::string::npos; }));
        end();
        ASSERT_TRUE(eventually([&] { return !game.running(); })) << name;
        EXPECT_EQ(game.finish(), 0) << game.output();
        EXPECT_THAT(folder.read(name + "/gamePlayTime.json"), HasSubstr("\"_vol\":1")) << name;
    }
}

TEST_F(ProgramOnScreen, ASecondCopyIsRefusedUntilASignalHasEndedTheFirstInGoodOrder) {
    // Both rounds use the same data folder, so the second also shows that the first has let go of
    // it.
    for (const int signal : {SIGTERM, SIGINT}) {
        Process first = launch({"--windowed", "--data-dir", folder / "data"});
        ASSERT_TRUE(windowOpens());
        // The same folder spelt in another way must be recognised as the one in use.
        expectRefusal({"--data-dir", folder / "data/../data"}, "another copy");
        first.signal(signal);
        EXPECT_EQ(first.finish(), 0) << first.output();
    }
}

TEST_F(ProgramOnScreen, AnUnwritableDataFolderIsOnlyAWarning) {
    // A plain file where a parent folder should be stops even an administrator, whom permission
    // bits would not.
    folder.write("file", "");
    Process game = launch({"--windowed", "--data-dir", folder / "file/data"});
    ASSERT_TRUE(windowOpens());
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_THAT(game.output(),
                HasSubstr("warning: cannot write to " + folder / "file/data (not a directory)"));
}

TEST_F(ProgramOnScreen, StartedFromAMenuItShowsItsFaultOrWarningInABoxToo) {
    folder.write("config.json", std::string((1 << 20) + 1, ' '));
    Process fault = launchFromMenu({"--config", folder / "config.json"});
    // The wait also ends if the game does, and the next line tells the two apart.
    ASSERT_TRUE(eventually([&] { return boxShows("Zestoria: error") || !fault.running(); }));
    ASSERT_TRUE(fault.running()) << "it waits for the player";
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(eventually([&] { return !fault.running(); }));
    EXPECT_EQ(fault.finish(), 1);
    EXPECT_THAT(fault.output(), HasSubstr("is larger than 1 MiB"));

    folder.write("file", "");
    Process warned = launchFromMenu({"--windowed", "--data-dir", folder / "file/data"});
    ASSERT_TRUE(eventually([&] { return boxShows("Zestoria: warning") || !warned.running(); }));
    EXPECT_THAT(warned.output(), Not(HasSubstr("screen view"))) << "it goes on once the player has read it";
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(windowOpens());
    // Signing in saves the device profile, and the lobby the guest's game: the player has heard already.
    const auto clickUntil = [&](const std::string& place, const std::string& said) {
        // The click is repeated until the output has the text, as an early one may find nothing to
        // press yet.
        return eventually([&] {
            return xdotool("mousemove " + place + " click 1") &&
                   warned.output().find(said) != std::string::npos;
        });
    };
    ASSERT_TRUE(clickUntil("500 545", "cannot save"));
    ASSERT_TRUE(clickUntil("640 595", "screen view: Lobby")) << "a second box holds the game";
    EXPECT_FALSE(boxShows("Zestoria: warning"));
    warned.signal(SIGTERM);
    EXPECT_EQ(warned.finish(), 0);
}

TEST_F(ProgramOnScreen, ABoxGoesWithTheGameAndKeepsNoNextStartOut) {
    folder.write("file", "");
    std::filesystem::create_directory(folder / "data");
    const std::string away = folder / "unplugged/gamePlayTime.json";
    // The link leads to a folder that does not exist, so the data folder itself can be written to
    // but this one store cannot.
    std::filesystem::create_symlink(away, folder / "data/gamePlayTime.json");
    const std::string unsaved =
        "warning: cannot save " + away + " (no such file or directory), so progress will not be saved";
    struct Ending {
        const char* name;
        std::string dataFolder;
        int signal;
        int result;
    };
    // At the first warning the signal itself ends the game, hence -SIGTERM. With a store that
    // cannot be saved it still ends in good order, with 0, although the box is open. The kill
    // leaves it no chance to tidy up.
    for (const auto& [name, data, signal, result] :
         {Ending{"the warning at the start, and a signal to end", folder / "file/data", SIGTERM, -SIGTERM},
          Ending{"a store that cannot be saved, and a signal to end", folder / "data", SIGTERM, 0},
          Ending{"a store that cannot be saved, and a kill", folder / "data", SIGKILL, -SIGKILL}}) {
        Process game = launchFromMenu({"--windowed", "--data-dir", data});
        ASSERT_TRUE(eventually([&] { return boxShows("Zestoria: warning") || !game.running(); })) << name;
        game.signal(signal);
        // The game has to end with nobody pressing the button. If it hangs, the kill clears it
        // away before the test fails.
        if (!eventually([&] { return !game.running(); })) {
            game.signal(SIGKILL);
            FAIL() << name << ": it waits for the box";
        }
        EXPECT_EQ(game.finish(), result) << name << "\n" << game.output();
        EXPECT_TRUE(eventually([this] { return !boxShows("Zestoria: warning"); })) << name;
        if (data == folder / "data") {
            const std::string output = game.output();
            EXPECT_THAT(output, HasSubstr(unsaved)) << name;
            // The first and the last place are equal just when the text occurs once; that it
            // occurs at all is checked above.
            EXPECT_EQ(output.find("cannot save"), output.rfind("cannot save")) << name << ": told once";
        }

        // This start uses the same data folder, so it would be refused if the ended game still
        // held it. Launched as CI does it, it shows no box that would need a click.
        Process next = launch({"--windowed", "--data-dir", data});
        ASSERT_TRUE(windowOpens()) << name << "\n" << next.output();
        next.signal(SIGTERM);
        EXPECT_EQ(next.finish(), 0) << name << "\n" << next.output();
    }
}

TEST_F(ProgramOnScreen, InstalledItFindsItsPacksAndNamesOneThatIsMissingOrDamaged) {
    // The packs are looked for in share/zestoria/packs beside bin, and at this point there are
    // none.
    executable = folder / "bin/zestoria";
    std::filesystem::create_directory(folder / "bin");
    std::filesystem::copy(ZESTORIA_PROGRAM, executable);
    expectRefusal({}, "launcher.pack: it is missing");

    folder.write("share/zestoria/packs/title.pack", "not a pack");
    // Skipping what exists keeps the bad title.pack in place while the sound packs are copied in
    // around it.
    std::filesystem::copy(
        ZESTORIA_PACKS, folder / "share/zestoria/packs",
        std::filesystem::copy_options::skip_existing | std::filesystem::copy_options::recursive);
    expectRefusal({}, "title.pack: it is damaged");
}

}  // namespace
}  // namespace zest
