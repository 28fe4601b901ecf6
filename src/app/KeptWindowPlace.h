#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/backend/Window.h"

namespace marlo {

// What window.json says of the last window: where it stood (when every number is one a display
// can have) and whether it was fullscreen. Damaged text says nothing.
struct KeptWindowPlace {
    // A few numbers; a longer file is not ours.
    static constexpr std::size_t MAX_FILE = 4096;
    // Beyond any display: a number past it (or one a float cannot hold) is not ours either.
    static constexpr double MAX_COORDINATE = 1e6;

    std::optional<platform::Rect> place;
    bool fullscreen = false;

    static KeptWindowPlace parse(std::string_view text);
};

}  // namespace marlo
