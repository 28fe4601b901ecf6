/*
 * Pairs are cheaply appended while a copy is built and sorted once at the first look-up, after
 * which the noted handles are retargeted through them.
 */
#include "platform/core/HandleRemap.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace platform {

template <class T>
void HandleRemap::Pairs<T>::add(const T* original, T* copy) {
    // Room for the few objects or components of a usual template at once.
    if (list_.empty()) list_.reserve(8);
    list_.emplace_back(original, copy);
    sorted_ = false;
}

template <class T>
T* HandleRemap::Pairs<T>::find(const T* original) const {
    auto byOriginal = [](const auto& a, const auto& b) { return std::less<const T*>()(a.first, b.first); };
    if (!sorted_) {
        // Stable, so pairs of one original keep their order of adding and the step back from
        // upper_bound lands on the latest.
        std::stable_sort(list_.begin(), list_.end(), byOriginal);
        sorted_ = true;
    }
    auto after =
        std::upper_bound(list_.begin(), list_.end(), std::pair<const T*, T*>(original, nullptr), byOriginal);
    return after != list_.begin() && std::prev(after)->first == original ? std::prev(after)->second : nullptr;
}

template class HandleRemap::Pairs<SceneObject>;
template class HandleRemap::Pairs<Component>;

void HandleRemap::retargetAll() {
    // Moved out first, so a retarget that notes or forgets a handle cannot change the map under
    // this loop.
    auto handles = std::move(handles_);
    handles_.clear();
    for (auto& [handle, retarget] : handles)
        retarget(handle, *this);
}

}  // namespace platform
