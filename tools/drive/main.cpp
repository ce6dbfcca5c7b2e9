/*
 * Runs the driver as a console program: options are read, the data folder is locked, the app is
 * launched, and standard input is then answered line by line until it ends or the app stops. An
 * exception from any of this is logged and turns into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "drive/Commands.h"
#include "engine/core/Log.h"
#include "platform/files/ConfigFile.h"
#include "platform/files/DataFolder.h"

int main(int argc, char** argv) try {
    zest::DriverOptions options;
    options.packFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packs";
    std::string date = zest::formatDate(options.date);
    std::string configFile;

    CLI::App arguments{"Plays Zestoria without a window: one command a line in, one line of JSON out."};
    arguments.add_option("--data-dir", options.dataFolder, "Where the saved games are kept")->required();
    arguments.add_option("--seed", options.seed, "Seed of all chance");
    arguments.add_option("--date", date, "The date at the start, as 2026-03-10T12:00:00Z");
    arguments.add_option("--config", configFile, "A JSON file of service addresses and keys");
    CLI11_PARSE(arguments, argc, argv);

    const auto start = zest::parseDate(date);
    if (!start) throw std::runtime_error(date + " is not a date such as 2026-03-10T12:00:00Z");
    options.date = *start;
    if (!configFile.empty()) options.settings = zest::readConfigFile(configFile);

    // Declared before the driver, so it is released after the driver has been destroyed.
    const zest::DataFolderLock lock{options.dataFolder, zest::logWarning};
    zest::Driver driver{options};
    driver.launch();
    // Checks running() first, so no further line is read once a command has ended the app.
    for (std::string line; driver.running() && std::getline(std::cin, line);) {
        // std::endl flushes, so a program that waits for each answer before its next command does
        // not hang.
        std::cout << zest::runCommand(driver, line) << std::endl;
    }
    driver.quit();
    return 0;
} catch (const std::exception& error) {
    zest::logLine(error.what());
    return 1;
}
