/*
 * Turns the text of window.json into a place and a fullscreen flag, treating each as optional.
 */
#include "app/KeptWindowPlace.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace marlo {

KeptWindowPlace KeptWindowPlace::parse(std::string_view text) {
    KeptWindowPlace kept;
    // With exceptions off, malformed text gives a discarded value, which is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return kept;
    if (auto full = json.find("fullscreen"); full != json.end() && *full == true) kept.fullscreen = true;
    float values[4];
    float* next = values;
    for (const char* key : {"x", "y", "width", "height"}) {
        auto found = json.find(key);
        // One bad number drops the whole place but keeps the fullscreen flag read above. 1000000
        // passes, 1000001 does not.
        if (found == json.end() || !found->is_number() ||
            !(std::fabs(found->get<double>()) <= MAX_COORDINATE))
            return kept;
        *next++ = static_cast<float>(found->get<double>());
    }
    kept.place = platform::Rect{values[0], values[1], values[2], values[3]};
    return kept;
}

}  // namespace marlo
