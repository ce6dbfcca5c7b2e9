#pragma once

#include <vector>

namespace zest {

/// Joins two lists.
template <class T>
std::vector<T> operator+(std::vector<T> list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

}  // namespace zest
