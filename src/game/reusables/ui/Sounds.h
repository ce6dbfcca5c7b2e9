/*
 * Gives each sound one constant, so that callers never spell a file name themselves. The values
 * must match the names of the files exactly, as the compiler cannot notice a wrong one. They view
 * string literals, which last as long as the program, so a view may be kept for later use.
 */
#pragma once

#include <string_view>

/// The names of the files in assets/sounds, by what they are played for.
namespace zest::sound {

// Everywhere.
inline constexpr std::string_view kMusic = "fundal";
inline constexpr std::string_view kButton = "butoane";
inline constexpr std::string_view kCoins = "iei_ban";
// verifyClass marks the next item of an order when this sound or `kWrong` has ended, so the length
// of these two files sets the pace of that check.
inline constexpr std::string_view kRight = "corectBeep";
inline constexpr std::string_view kWrong = "gresitBeep";

// The lobby.
inline constexpr std::string_view kNewTask = "click_task";
inline constexpr std::string_view kTaskComplete = "task_complet";
inline constexpr std::string_view kExperience = "primesti_xp";
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kPlace = "pune_elem";
inline constexpr std::string_view kBuy = "cumperi";
inline constexpr std::string_view kDelete = "delete_ob";

// The stations.
inline constexpr std::string_view kDispenser = "dozator";
inline constexpr std::string_view kSizzle = "tigaie";

// The bonus games.
inline constexpr std::string_view kPrize = "castigaPremiu";
inline constexpr std::string_view kFanfare = "arata_castig";
inline constexpr std::string_view kWheel = "spinWheel";
inline constexpr std::string_view kLever = "tragi_maneta";
inline constexpr std::string_view kReel = "curg_castiguri";
inline constexpr std::string_view kLevelComplete = "finalLevelGame";
inline constexpr std::string_view kTimeUp = "sad_face";
inline constexpr std::string_view kCatch = "catchPrindeOb";
inline constexpr std::string_view kMiss = "catchPierdeOb";
inline constexpr std::string_view kPawn = "mutaPion";

}  // namespace zest::sound
