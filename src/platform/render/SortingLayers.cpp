/*
 * Looks layer names up in NAMES by exact, case-sensitive match; an index outside the table reads
 * as the default layer's name.
 */
#include "platform/render/SortingLayers.h"

namespace platform {

std::optional<int> SortingLayers::indexOf(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string_view SortingLayers::nameOf(int index) {
    if (index < 0 || index >= static_cast<int>(NAMES.size())) return NAMES[DEFAULT_INDEX];
    return NAMES[index];
}

}  // namespace platform
