#pragma once
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// The desktop window, where the backend has one. Places and sizes are in the desktop's
// coordinates (points, top-left origin), which on a high-DPI screen are fewer than pixels.
class Window {
public:
    virtual ~Window() = default;

    // What each display leaves to windows: its bounds without panels, docks and task bars.
    virtual std::vector<Rect> usableDisplayAreas() const = 0;
    // Where the window stands when it is not fullscreen.
    virtual Rect placement() const = 0;
    virtual void place(const Rect& placement) = 0;
    virtual void setMinimumSize(Vector2 size) = 0;
    virtual bool fullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual void setTitle(const std::string& title) = 0;
    // The picture a desktop shows for the window (an SVG file); false when it cannot be read.
    virtual bool setIcon(const std::string& file) = 0;
    // The window opens hidden, so that it first shows where it is placed.
    virtual void show() = 0;
};

}  // namespace platform
