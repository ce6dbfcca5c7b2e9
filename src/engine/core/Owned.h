#pragma once

#include <memory>
#include <type_traits>

namespace zest {

/// Owns an object of a C library, and frees it with that library's own function.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

}  // namespace zest
