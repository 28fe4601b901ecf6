/*
 * Places the window at start, toggles fullscreen while the game runs and writes the place down at
 * the end. open() comes first, then show(); handleKeys() runs during play and keep() once on
 * leaving. They share windowed_, the last rectangle outside fullscreen, so a game left in
 * fullscreen still records a usable windowed place.
 */
#include "app/DesktopWindow.h"

#include "app/KeptWindowPlace.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/BoundedFile.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/input/Input.h"

namespace marlo {

using platform::Rect;
using platform::WindowPlacement;

namespace {}  // namespace

DesktopWindow::DesktopWindow(platform::Window& window, const std::filesystem::path& dataDir,
                             std::filesystem::path icon)
    : window_(window), file_(dataDir / FILE), icon_(std::move(icon)) {}

void DesktopWindow::open() {
    auto areas = window_.usableDisplayAreas();
    // With no display reported, the window's current rectangle stands in for the usable area.
    Rect usable = areas.empty() ? window_.placement() : areas.front();
    const Rect first = WindowPlacement::first(usable, ASPECT, FIRST_SHARE);
    // No larger than the first window: the system would grow that past the display's edge.
    platform::Vector2 least = WindowPlacement::minimum(MIN_SIZE, first);
    window_.setMinimumSize(least);
    auto read =
        platform::BoundedFile::read(file_, KeptWindowPlace::MAX_FILE, platform::BoundedFile::Links::Refuse);
    // A file that cannot be read counts as empty text, which parses to no place and no fullscreen,
    // so the first window is used.
    const KeptWindowPlace kept = KeptWindowPlace::parse(read.bytes.value_or(""));
    auto restored = kept.place ? WindowPlacement::restored(*kept.place, areas, least) : std::nullopt;
    windowed_ = restored ? *restored : first;
    // The windowed place is set before fullscreen, so windowed_ already holds a real rectangle if
    // the player never leaves fullscreen.
    window_.place(windowed_);
    if (kept.fullscreen) window_.setFullscreen(true);
}

bool DesktopWindow::show(const std::string& title) {
    window_.setTitle(title);
    bool icon = window_.setIcon(icon_.string());
    window_.show();
    return icon;
}

void DesktopWindow::handleKeys(const platform::Input& input) {
    bool alt = input.keyHeld("left alt") || input.keyHeld("right alt");
    if (!input.keyDown("f11") && !(alt && input.keyDown("return"))) return;
    bool full = window_.fullscreen();
    // Read before the switch: afterwards placement() would no longer describe the windowed
    // rectangle.
    if (!full) windowed_ = window_.placement();
    window_.setFullscreen(!full);
}

void DesktopWindow::keep() {
    bool full = window_.fullscreen();
    if (!full) windowed_ = window_.placement();
    nlohmann::json kept = {{"x", windowed_.x},
                           {"y", windowed_.y},
                           {"width", windowed_.width},
                           {"height", windowed_.height},
                           {"fullscreen", full}};
    try {
        platform::AtomicFile::write(file_, kept.dump());
    } catch (const std::filesystem::filesystem_error&) {
        // The next launch opens the first window again; nothing else depends on it.
    }
}

}  // namespace marlo
