#pragma once

#include <string_view>

// Which addresses from outside the game may be followed. Any other scheme could reach the device's files
// or start its programs.

namespace zest {

constexpr bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

constexpr bool isWebOrStoreLink(std::string_view address) {
    return isWebAddress(address) || address.starts_with("market://");
}

}  // namespace zest
