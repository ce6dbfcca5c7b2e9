#pragma once

#include <string_view>

// The events by which popups report to whoever opened them.

namespace zest {

inline constexpr std::string_view kClosePop = "closePop";
inline constexpr std::string_view kNextClient = "nextClient";
inline constexpr std::string_view kBuyItems = "buyItems";  // the item is owned now
inline constexpr std::string_view kPopCoins = "popCoins";  // it costs more than the player has
inline constexpr std::string_view kBuyCoins = "buyCoins";  // the player wants the bank

// Those of the shop.
inline constexpr std::string_view kCloseShop = "closeShop";        // with a choice if `_bolShop` is set
inline constexpr std::string_view kCoinsXP = "coinsXP";            // a video pack has paid out
inline constexpr std::string_view kVerificaTask = "verificaTask";  // an owned floor was laid: check the task

// A level's last word to the lobby.
inline constexpr std::string_view kFinLevel = "finLevel";        // back to the map
inline constexpr std::string_view kReloadLevel = "reloadLevel";  // on to the next customer

}  // namespace zest
