#include "app/DesktopWindow.h"

#include <cmath>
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

namespace {

// A few numbers; anything longer is not ours.
constexpr std::size_t MAX_FILE = 4096;
// Beyond any display: a number past it (or one a float cannot hold) is not ours either.
constexpr double MAX_COORDINATE = 1e6;

nlohmann::json readKept(const std::filesystem::path& file) {
    auto read = platform::BoundedFile::read(file, MAX_FILE, platform::BoundedFile::Links::Refuse);
    auto kept = nlohmann::json::parse(read.bytes.value_or(""), nullptr, false);
    return kept.is_object() ? kept : nlohmann::json::object();
}

std::optional<Rect> rectOf(const nlohmann::json& kept) {
    float values[4];
    float* next = values;
    for (const char* key : {"x", "y", "width", "height"}) {
        auto found = kept.find(key);
        if (found == kept.end() || !found->is_number() ||
            !(std::fabs(found->get<double>()) <= MAX_COORDINATE))
            return std::nullopt;
        *next++ = static_cast<float>(found->get<double>());
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

}  // namespace

DesktopWindow::DesktopWindow(platform::Window& window, const std::filesystem::path& dataDir,
                             std::filesystem::path icon)
    : window_(window), file_(dataDir / FILE), icon_(std::move(icon)) {}

void DesktopWindow::open() {
    auto areas = window_.usableDisplayAreas();
    Rect usable = areas.empty() ? window_.placement() : areas.front();
    platform::Vector2 least = WindowPlacement::minimum(MIN_SIZE, usable);
    window_.setMinimumSize(least);
    nlohmann::json kept = readKept(file_);
    auto saved = rectOf(kept);
    auto restored = saved ? WindowPlacement::restored(*saved, areas, least) : std::nullopt;
    windowed_ = restored ? *restored : WindowPlacement::first(usable, ASPECT, FIRST_SHARE);
    window_.place(windowed_);
    if (auto full = kept.find("fullscreen"); full != kept.end() && *full == true) window_.setFullscreen(true);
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
