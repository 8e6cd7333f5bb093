#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Visits the items of a list while the visits add items or move them to other lists. None that stays is missed; one
/// may be visited twice.
template <class T, class Visit>
void WalkChanging(const std::vector<std::unique_ptr<T>>& items, Visit&& visit) {
    for (std::size_t i = 0; i < items.size();) {
        T* item = items[i].get();
        visit(*item);
        i = i < items.size() && items[i].get() == item ? i + 1 : 0;
    }
}

}
