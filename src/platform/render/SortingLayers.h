#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The named drawing layers, back to front. Renderers on a later layer always draw in front
// of those on an earlier one, whatever their order in layer.
class SortingLayers {
public:
    static constexpr std::array<std::string_view, 4> NAMES{"Background", "Default", "Foreground", "Effect"};
    static constexpr int DEFAULT_INDEX = 1;

    // Position of a layer in NAMES; none for a name the game does not know.
    static std::optional<int> indexOf(std::string_view name);
    static std::string_view nameOf(int index);
};

}  // namespace platform
