#pragma once

#include <cctype>
#include <string>
#include <system_error>

namespace zest {

/// The system's reason for an error number, as it reads inside a sentence: "permission denied".
inline std::string reasonOf(int error) {
    std::string reason = std::generic_category().message(error);
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

}  // namespace zest
