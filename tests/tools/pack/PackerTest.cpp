/*
 * Runs the packer on clip scripts and SVG sheets that each test writes into a scratch folder, and
 * checks what comes out: clips, frame ranges, pixels, messages and cache files. The scripts go
 * through `titlePack`, which packs the whole folder and picks the module `title`; `compiled` and
 * `report` reduce its result to one clip or one message. The folder belongs to the fixture, so a
 * test starts with an empty cache, but packs made within one test share it, and the cache tests
 * depend on that.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/library/Bitmap.h"
#include "pack/Files.h"
#include "pack/Ogg.h"
#include "pack/Problems.h"
#include "support/ScratchFolder.h"

namespace zest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Packing : public testing::Test {
protected:
    // The square takes its red from a class in the other sheet, so a test that looks at its pixels
    // also checks that styles reach across sheets.
    Packing() {
        sheet("style", "<style>.warm { fill:#f00 }</style>");
        sheet("shapes", "<rect id='square' class='warm' x='-5' y='-5' width='10' height='10'/>");
    }

    void sheet(const std::string& name, const std::string& elements) {
        folder.write("art/" + name + ".svg", "<svg><defs>\n" + elements + "</defs></svg>");
    }

    // A second call in the same test overwrites the script but keeps the cache and the sheets. A
    // mistake in any of them comes out as an exception.
    Pack titlePack(const std::string& clips) {
        folder.write("clips/title/a.clip", clips);
        return pack::packModules({folder.path(), folder / "cache"}).at("title");
    }

    /// The clip `a`.
    ClipData compiled(const std::string& clips) {
        const Pack pack = titlePack(clips);
        return *std::ranges::find(pack.clips, "a", &ClipData::name);
    }

    // No case expects the text "no mistake", so a script that is wrongly accepted fails the match
    // with a readable reason.
    std::string report(const std::string& clips) {
        try {
            titlePack(clips);
            return "no mistake";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // Pixels lie row by row, with alpha in the highest byte and then red, green and blue: opaque
    // red is 0xffff0000.
    static std::uint32_t pixel(const Picture& picture, int x, int y) {
        return decompress(picture.packed, picture.width, picture.height).pixels.at(y * picture.width + x);
    }

    ScratchFolder folder;
};

std::vector<std::string> layout(const ClipData& clip) {
    std::vector<std::string> lines;
    for (const Placement& child : clip.children) {
        lines.push_back(child.name + " " + std::to_string(child.firstFrame) + ".." +
                        std::to_string(child.lastFrame));
    }
    return lines;
}

TEST_F(Packing, EachMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"  pic shapes/circle", "there is no picture 'shapes/circle'"},
        {"  pic nowhere/square", "there is no file"},
        {"  use b", "there is no clip 'b'"},
        {"  use a", "'a' contains itself"},
        {"  use t", "'t' needs 'w'"},
        {"  use t(1, 2)", "too many arguments"},
        {"  x = area 0,0,1,1", "another child on the same frame is named 'x'"},
        {"  area 0,0,1,1 size 3", "unknown word 'size'"},
        {"  area 0,0,1", "'0,0,1' is not X,Y,W,H"},
        {"  area 0,0,1,{w}", "unknown name 'w'"},
        {"  area 0,0,1,{1 / 0}", "division by zero"},
        {"  text \"open", "a quote is not closed"},
        {"  frame 0", "frames count from 1"},
        {"  else", "'else' follows no 'if'"},
        {"  svg \"<use href='#gone'/>\"", "'#gone' points to nothing"},
        {" area 0,0,1,1", "the indent matches no line above"},
        {"sound bell", "there is no file"},
        {"clip a", "'a' is already defined"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(report("clip t(w)\nclip a\n  x = area 0,0,1,1\n" + std::string(line)),
                    AllOf(HasSubstr("title/a.clip:4: error: "), HasSubstr(message)));
    }
}

// The broken picture only shows up once `icon` is compiled with `cup`, so its message has to name
// the line in the clip, the line in the sheet and the use that led there. The clip `unused` is
// checked although nothing uses it.
TEST_F(Packing, OneRunReportsEveryMistakeAndHowItWasReached) {
    sheet("broken", "<g id='cup'>\n<path fill='url(#glaze)'/></g>");
    folder.write("clips/shared/parts.clip", "clip icon(id)\n  pic broken/{id}\nclip unused\n  use missing");
    EXPECT_THAT(
        report("clip a\n  use icon(cup)"),
        AllOf(HasSubstr("parts.clip:2: error: "), HasSubstr("broken.svg:3: '#glaze' points to nothing"),
              HasSubstr("used from " + folder / "clips/title/a.clip:2"),
              HasSubstr("parts.clip:4: error: there is no clip 'missing'")));
}

TEST_F(Packing, BracesAreReplacedByTheirValues) {
    // Subtraction groups from the left (10 - 2 - 3 is 5), division keeps its fraction, angles are
    // in degrees, and a comparison gives 1 or 0.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3} {(1 + 2) * 3} {10 - 2 - 3}", "7 9 5"},
        {"{7 % 4} {floor(7 / 2)} {7 / 2} {-abs(-2)} {sqrt(2.25)}", "3 3 3.5 -2 1.5"},
        {"{min(3, 1)} {max(3, 1)} {sin(180)} {cos(60)}", "1 3 0 0.5"},
        {"{2 <= 2}{2 < 2}{colour == 'green'}{colour != 'green'}{1.0 == 1}", "10101"},
        {"{{colour}} # {twice}", "#0f0 # 8"},
    };
    for (const auto& [words, filled] : cases) {
        // `twice` uses `zed` before the line that defines it. In `{{colour}}` the inner braces
        // give `green`, and the outer ones look that name up to give #0f0. A # within quotes
        // starts no comment.
        const ClipData clip = compiled(
            "let twice = {zed * 2}\nlet zed = 4\nlet green = #0f0  # a comment\n"
            "clip a\n  let colour = green\n  text \"" +
            std::string(words) + "\"");
        EXPECT_EQ(std::get<part::Text>(clip.children.at(0).part).words, filled);
    }
}

TEST_F(Packing, FramesSeriesAndLoopsLayChildrenOut) {
    const ClipData clip = compiled(R"(
clip a
  always = area 0,0,1,1
    key 9 x 5
  series from 2
    for id,kept in one,1 two,0 three,1 count i
      if {kept}
        {id}_{i} = area 0,0,1,1
      else
        blank
  for n in 6..7
    frame {n}..
      late{n} = area 0,0,1,1
)");
    EXPECT_EQ(clip.frames, 9);
    // The series gives frame 2 to `one`, a blank frame 3 to `two` and frame 4 to `three`. The
    // count goes on in the blank round too, hence `three_2`. The key on frame 9 sets the clip's
    // length, up to which the open-ended children last.
    EXPECT_THAT(layout(clip),
                ElementsAre("always 1..9", "one_0 2..2", "three_2 4..4", "late6 6..9", "late7 7..9"));
}

TEST_F(Packing, TemplatesAreCompiledOncePerArgumentsAndBareUsesAreSpliced) {
    const Pack pack = titlePack(R"(
clip sign(words, size=10)
  txt = text "{words}" size {size}
clip a
  first = use sign("Yes, please")
  second = use sign(size=10, words="Yes, please")
  use sign(No, 30)
)");
    ASSERT_EQ(pack.clips.size(), 3U);
    EXPECT_EQ(std::ranges::count(pack.clips, true, &ClipData::exported), 1);
    EXPECT_EQ(std::get<part::Text>(pack.clips[0].children.at(0).part).words, "Yes, please");
    // `first` and `second` pass the same values, once by position with the default size and once
    // by name, and so share a clip. The use without a name leaves no child of its own: the
    // template's `txt` stands in its place.
    EXPECT_THAT(layout(pack.clips[2]), ElementsAre("first 1..1", "second 1..1", "txt 1..1"));
}

TEST_F(Packing, PicturesAreTrimmedWithAClearMarginOfTheirOwnColour) {
    // The square's sides, 10 stage pixels long, are 18.75 pixels wide and 18 high on a full-HD screen.
    const Picture picture = titlePack("clip a\n  pic shapes/square").pictures.at(0);
    // The square reaches from -9.375 to 9.375 screen pixels across, which touches the pixels from
    // -10 to 10; one clear pixel on each side makes that -11 to 11, so 22 wide. Down, it fills -9
    // to 9 exactly, and the margin makes that 20.
    EXPECT_NEAR(picture.rect.x, -11 / 1.875, 1e-9);
    EXPECT_NEAR(picture.rect.y, -10 / 1.8, 1e-9);
    EXPECT_NEAR(picture.rect.width, 22 / 1.875, 1e-9);
    EXPECT_NEAR(picture.rect.height, 20 / 1.8, 1e-9);
    EXPECT_EQ(picture.width, 22);
    EXPECT_EQ(picture.height, 20);
    // The margin is fully transparent but still red, so that smoothing between pixels at the edge
    // does not mix in another colour.
    EXPECT_EQ(pixel(picture, 0, 0), 0x00ff0000U);
    // Column 1 is only partly covered by the square, so column 2 is the first that is fully
    // opaque; row 1 already is.
    EXPECT_EQ(pixel(picture, 2, 1), 0xffff0000U);
    EXPECT_FALSE(picture.opaque);
}

TEST_F(Packing, ABlurIsNotCutOffAtTheShapesEdge) {
    sheet("glow",
          "<filter id='soft' x='-5' y='-5' width='11' height='11'><feGaussianBlur stdDeviation='6'/></filter>"
          "<circle id='sun' r='10' filter='url(#soft)'/>");
    // The circle alone is 20 wide. More than 40 means that over 10 on each side, on average, were
    // kept for the blur.
    EXPECT_GT(titlePack("clip a\n  pic glow/sun").pictures.at(0).rect.width, 40);
}

TEST_F(Packing, ABoxedPictureIsExactAndIsBakedForItsLargestScale) {
    sheet("floor", "<rect id='tile' data-box='0 0 4 2' x='-9' width='99' height='99' fill='currentColor'/>");
    const Picture picture =
        titlePack("clip a\n  pic floor/tile color #00f\n    key 2 scale -3").pictures.at(0);
    EXPECT_EQ(picture.rect, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(picture.width, 23);  // 4 stage pixels, 3 times enlarged, 1.875 times wider on a full-HD screen
    // 2 * 3 * 1.8 is 10.8, rounded up. The negative scale only mirrors, so its size counts without
    // the sign. The rectangle is larger than its box and fills it to the edge, which leaves no
    // clear margin and makes the picture opaque.
    EXPECT_EQ(picture.height, 11);
    EXPECT_EQ(pixel(picture, 0, 0), 0xff0000ffU);
    EXPECT_TRUE(picture.opaque);
}

TEST_F(Packing, SheetsKeepTheirOwnIdsAndClassesWhenTheyMeet) {
    sheet("left", "<style>.paint { fill:#0f0 }</style><rect id='half' class='paint' width='2' height='2'/>");
    sheet("sub/right",
          "<style>.paint { fill:#00f }</style><rect id='half' class='paint' x='2' width='2' height='2'/>"
          "<g id='both'><use href='../left.svg#half'/><use href='#half'/></g>");
    const Picture picture = titlePack("clip a\n  pic sub/right/both").pictures.at(0);
    // After the clear column 0, the left square covers 3.75 columns and the right one the next
    // 3.75, so columns 2 and 7 lie well inside one square each.
    EXPECT_EQ(pixel(picture, 2, 2), 0xff00ff00U);
    EXPECT_EQ(pixel(picture, 7, 2), 0xff0000ffU);
}

// `apple` draws `pip` through a reference, so a new radius changes it, while `pea` stays as it
// was. The two uses of `pea` share one cache file, hence two files for three children.
TEST_F(Packing, AnEditBakesOnlyThePicturesThatUseWhatChanged) {
    const auto bakeWithRadius = [this](const std::string& radius) {
        sheet("fruit",
              "<circle id='pip' r='" + radius + "'/><use id='apple' href='#pip'/><circle id='pea' r='2'/>");
        titlePack("clip a\n  pic fruit/apple\n  pic fruit/pea\n  pic fruit/pea at 5,5");
    };
    bakeWithRadius("3");
    const std::vector<std::string> first = folder.list("cache");
    ASSERT_EQ(first.size(), 2U);
    // With the files an hour old, a rewrite shows in their times however fast the second bake
    // follows.
    const std::filesystem::file_time_type longAgo =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& name : first) {
        std::filesystem::last_write_time(folder / ("cache/" + name), longAgo);
    }

    bakeWithRadius("4");
    // The two old files stay, the outdated `apple` among them, and the new `apple` is the third.
    EXPECT_EQ(folder.list("cache").size(), 3U);
    for (const std::string& name : first) {
        EXPECT_EQ(std::filesystem::last_write_time(folder / ("cache/" + name)), longAgo);
    }
}

// Comparing the packs byte by byte shows that nothing of the damaged file gets into the result.
TEST_F(Packing, ADamagedCacheIsBakedAgain) {
    const std::string whole = writePack(titlePack("clip a\n  pic shapes/square"));
    folder.write("cache/" + folder.list("cache").at(0), "ZESTPAK1 cut short");
    EXPECT_EQ(writePack(titlePack("clip a\n  pic shapes/square")), whole);
}

// An Ogg stream tells its length in its last page, so a single missing byte at the end must
// already be an error.
TEST(Ogg, GivesItsLengthUnlessItIsCutShort) {
    const std::string ogg = pack::readAsset(ZESTORIA_ASSETS "/sounds/dozator.ogg");
    EXPECT_NEAR(pack::oggSeconds(ogg), 3, 0.05);
    EXPECT_THROW(pack::oggSeconds(ogg.substr(0, ogg.size() - 1)), pack::Mistake);
}

}  // namespace
}  // namespace zest
