#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zest::bench {

/// Runs the floor and every trial, each in a process of its own, and gives the figures that the goals are set
/// in. What each one found goes to the standard error. Without a display it starts one.
nlohmann::ordered_json compareWithFloor();

}  // namespace zest::bench
