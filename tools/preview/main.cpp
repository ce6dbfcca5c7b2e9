// Draws clips or pictures straight from the assets, for whoever is working on them.

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "preview/ContactSheet.h"

// The try block spans the whole of main, so an exception from packing, drawing or writing is
// logged and gives exit code 1.
int main(int argc, char** argv) try {
    std::string output;
    std::vector<std::string> clips;
    std::string sheet;

    CLI::App arguments{"Draws clips, or the pictures of an art sheet, into a PNG file."};
    arguments.add_option("output", output, "The PNG file")->required();
    auto* named =
        arguments.add_option("clips", clips, "CLIP, CLIP:FRAME or CLIP:all; a template as 'pill(120)'");
    arguments.add_option("--sheet", sheet, "An art sheet, such as levels/food")->excludes(named);
    // On a bad argument or --help this macro returns from main itself.
    CLI11_PARSE(arguments, argc, argv);

    zest::ContactSheet page{{ZESTORIA_ASSETS, ZESTORIA_ART_CACHE}, ZESTORIA_PACKS};
    // With neither clips nor a sheet the page stays empty, and save() throws.
    if (sheet.empty()) {
        page.addClips(clips);
    } else {
        page.addSheet(sheet);
    }
    page.save(output);
    return 0;
} catch (const std::exception& error) {
    zest::logLine(error.what());
    return 1;
}
