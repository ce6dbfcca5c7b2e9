#pragma once

namespace zest {

/// What one customer leaves.
struct Pay {
    int coins = 0;
    int xp = 0;

    friend constexpr bool operator==(Pay, Pay) = default;
};

/// What the first customer of the guided first run pays, whatever is served.
inline constexpr Pay kFirstGamePay{.coins = 80, .xp = 0};

/// What a customer pays at a station that cooks.
constexpr Pay cookedPay(int fullPay, int mistakes, bool cooked) {
    switch (mistakes) {
        case 0: return cooked ? Pay{.coins = fullPay, .xp = 6} : Pay{.coins = fullPay - 5, .xp = 4};
        case 1: return cooked ? Pay{.coins = fullPay - 10, .xp = 3} : Pay{.coins = fullPay - 15, .xp = 2};
        default: return {.coins = 0, .xp = 1};
    }
}

/// What a customer pays at a station that does not cook.
constexpr Pay plainPay(int fullPay, int mistakes) {
    switch (mistakes) {
        case 0: return {.coins = fullPay, .xp = 6};
        case 1: return {.coins = fullPay - 10, .xp = 3};
        case 2: return {.coins = fullPay - 20, .xp = 2};
        default: return {.coins = 0, .xp = 1};
    }
}

}  // namespace zest
