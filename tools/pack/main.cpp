/*
 * Packs the modules of an assets folder and writes one file for each, after all of them have been
 * built, so a failure in building leaves the output untouched. Exits with 2 for a wrong number of
 * arguments and 1 for an error.
 */
#include <iostream>

#include "pack/Files.h"
#include "pack/Packer.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: pack ASSETS_FOLDER FONT_FILE CACHE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        auto packs = zest::pack::packModules({.assets = argv[1], .cache = argv[3]});
        packs.at("launcher").files.push_back({"font", zest::pack::readAsset(argv[2])});
        for (const auto& [module, pack] : packs) {
            zest::pack::replaceIfChanged(std::filesystem::path(argv[4]) / (module + ".pack"),
                                         zest::writePack(pack));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
