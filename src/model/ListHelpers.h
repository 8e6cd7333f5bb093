#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace Pelmo::Model {

template <class Range, class T>
bool Contains(const Range& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// Appends what is not listed yet, and answers whether it did.
template <class T>
bool AddOnce(std::vector<T>& items, const T& item) {
    if (Contains(items, item)) return false;
    items.push_back(item);
    return true;
}

/// Throws for an index out of range.
template <class T>
const T& ItemAt(const std::vector<T>& items, int index) {
    if (index < 0 || index >= std::ssize(items)) throw Engine::Error("Index {} is out of range", index);
    return items[static_cast<std::size_t>(index)];
}

}
