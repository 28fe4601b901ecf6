#pragma once
#include "platform/backend/Window.h"

struct SDL_Window;

namespace platform {

class RasterCache;

// The SDL window as the app places it; the backend owns the SDL_Window.
class SdlWindow : public Window {
public:
    // With icons, the icon rasterised by an earlier start is read back from there.
    explicit SdlWindow(SDL_Window* window, RasterCache* icons = nullptr) : window_(window), icons_(icons) {}

    std::vector<Rect> usableDisplayAreas() const override;
    Rect placement() const override;
    void place(const Rect& placement) override;
    void setMinimumSize(Vector2 size) override;
    bool fullscreen() const override;
    void setFullscreen(bool on) override;
    void setTitle(const std::string& title) override;
    bool setIcon(const std::string& file) override;
    void show() override;

private:
    SDL_Window* window_;
    RasterCache* icons_;
};

}  // namespace platform
