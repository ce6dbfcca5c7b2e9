/*
 * Prints one JSON object: the comparison with the floor or, if a trial is named, that trial's
 * figures alone.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/Comparison.h"
#include "bench/Trials.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) try {
    using namespace zest::bench;
    std::string trial;
    CLI::App arguments{"Measures Zestoria beside a bare SDL window, and prints one JSON object."};
    arguments.add_option("--trial", trial, "Run only this trial, in this process and on the present display")
        ->check(CLI::IsMember(trials()));
    CLI11_PARSE(arguments, argc, argv);

    // The check on the option admits only names in trials(), so at() finds what was given.
    std::cout << (trial.empty() ? compareWithFloor() : nlohmann::ordered_json(trials().at(trial)())) << '\n';
    return 0;
} catch (const std::exception& error) {
    zest::logLine(error.what());
    return 1;
}
